#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Calls `expired` on a thread of its own once `delay` has passed since the last Arm, unless a
// Disarm came in between. The thread sleeps until then: nothing runs while it waits.
class TIdleTimer {
  public:
    using Clock = std::chrono::steady_clock;

    TIdleTimer(Clock::duration delay, std::function<void()> expired);
    ~TIdleTimer(); // stops
    TIdleTimer(const TIdleTimer &) = delete;
    TIdleTimer &operator=(const TIdleTimer &) = delete;

    // From any thread, also under other locks: this one is taken last and held briefly.
    void Arm();
    void Disarm();
    // Armed again since the present call of `expired` began.
    bool Armed();
    // Ends the thread, after a call of `expired` under way; the timer then never expires.
    void Stop();

  private:
    void Run();

    const Clock::duration delay_;
    const std::function<void()> expired_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Clock::time_point> due_; // under the mutex
    bool stop_ = false;                    // under the mutex
    std::thread thread_;                   // last: it starts once the rest is made
};
