#pragma once

#include <cstdint>

// The worker's account of time towards the next tick. Everything that really passed is added,
// sleeps that overran and the main thread's share included, and only one interval is taken off
// per tick, so nothing is lost and the long-run average period is the interval.
class TTickAccount {
  public:
    // A zero or negative interval makes every cycle due.
    explicit TTickAccount(int interval) : interval_(interval < 0 ? 0 : interval) {}

    // The next wait: exactly what remains of the interval, or 1 ms when nothing remains.
    std::int64_t NextWait() const;

    // Counts milliseconds that passed, as the clock measured them.
    void Add(std::int64_t ms) { owed_ += ms; }

    // True when a tick is due; its interval is then taken off and any excess stays.
    bool TakeTick();

  private:
    std::int64_t interval_;
    std::int64_t owed_ = 0;
};
