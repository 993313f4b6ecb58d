#pragma once

#include "game/rules/PlayLog.h"
#include "replay/Replay.h"

#include <optional>

// Keeps the game the control plays. Each event costs one append; the file is made only when a
// finished game's replay is taken.
class TReplayRecorder : public TPlayLog {
  public:
    void Started(const TPlayStart &start) override;
    void Acted(const TPlayEvent &event) override;
    void Ended(int score, int lines) override;

    // The last game, once it has ended; empty while it runs, when none was played, or when it
    // grew past what a replay may hold or a reader takes. The caller gives it its name.
    std::optional<TReplay> Finished() const;

  private:
    TReplay replay_;
    std::int64_t steps_ = 0;
    int actsSinceStep_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool tooLong_ = false;
};
