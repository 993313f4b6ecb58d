#pragma once

#include "game/rules/PlayEvents.h"

// Told by the control of each game it plays. Started comes first, then events in order; Ended
// when the game is over (by the rules or by Finish), before anyone hears of the end.
class TPlayLog {
  public:
    virtual void Started(const TPlayStart &start) = 0;
    virtual void Acted(const TPlayEvent &event) = 0;
    virtual void Ended(int score, int lines) = 0;

  protected:
    ~TPlayLog() = default;
};
