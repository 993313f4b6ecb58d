#pragma once

#include "options/Options.h"

#include <cstdint>

// When the game's own repeat moves a held shape again: first after the delay, then at the rate,
// counted from when each move was due so that late checks keep the pace. A check that comes
// later than a whole period moves once, not once for every period missed, so a stalled program
// does not throw the shape across the board when it wakes. Times are any steady clock in ms.
class TMoveRepeat {
  public:
    void SetTiming(const TKeyRepeat &timing) { timing_ = timing; }

    // The key went down at `nowMs`.
    void Start(std::int64_t nowMs);
    void Stop() { running_ = false; }
    bool Running() const { return running_; }
    // When the next move is due; only while running.
    std::int64_t DueMs() const { return dueMs_; }
    // True, and the next move scheduled, when a move is due at `nowMs`.
    bool Take(std::int64_t nowMs);

  private:
    std::int64_t PeriodMs() const;

    TKeyRepeat timing_;
    bool running_ = false;
    std::int64_t dueMs_ = 0;
};
