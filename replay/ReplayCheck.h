#pragma once

#include "game/rules/GameRules.h"
#include "replay/Replay.h"

#include <QString>

#include <functional>

// What playing a replay back by the rules alone gives.
struct TReplayVerdict {
    bool Played = false;   // every event was one the control could have acted on, and the game ended
    int Reached = 0;       // the score the play reached
    int Claimed = 0;       // the score the replay claims
    QString Error;         // why it is not verified, empty when it is
    bool Verified() const { return Played && Reached == Claimed; }
};

// Plays `replay` on `rules` (which need no window), calling `afterEach` after every event it
// took. Its work is bounded by the replay's length, which its reader has bounded.
TReplayVerdict PlayReplay(const TReplay &replay, TGameRules &rules,
                          const std::function<void(const TPlayEvent &)> &afterEach = {});
TReplayVerdict VerifyReplay(const TReplay &replay);
