#pragma once

#include "timing/DravexTimer.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

// Runs the event loop for `ms` milliseconds, or less once `until` holds (checked every 2 ms).
inline void RunEventLoop(int ms, const std::function<bool()> &until = {}) {
    if (until && until())
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QTimer poll;
    if (until) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (until())
                loop.quit();
        });
        poll.start(2);
    }
    loop.exec();
}

// Blocks the calling (main) thread without processing events, so a due tick waits in the queue.
inline void BusyMainThread(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

// Records every tick a timer delivers: when it came (ms since the log began), and whether it came
// on the timer's thread with the timer as sender. `also` runs inside the handler after recording.
class TickLog {
  public:
    explicit TickLog(TDravexTimer &timer, std::function<void(int tick)> also = {})
        : start_(Clock::now()) {
        timer.SetOnTimer([this, &timer, also = std::move(also)](QObject *sender) {
            at_.push_back(Now());
            if (sender != &timer || QThread::currentThread() != timer.thread())
                misdelivered_ = true;
            if (also)
                also(Count());
        });
    }

    double Now() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }
    int Count() const { return static_cast<int>(at_.size()); }
    // When the tick numbered from 1 arrived.
    double At(int tick) const { return at_.at(static_cast<std::size_t>(tick - 1)); }
    bool Misdelivered() const { return misdelivered_; }

    // The k-th tick counted from `fromTick` may not come before k intervals after `fromMs`:
    // a worker that ticks more often than time allows fails here, whatever the machine's load.
    void ExpectNoneEarly(int interval, double fromMs = 0, int fromTick = 0) const {
        for (int k = 1; fromTick + k <= Count(); ++k)
            EXPECT_GE(At(fromTick + k), fromMs + k * interval - 1.0)
                << "tick " << fromTick + k << " of " << Count();
    }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_;
    std::vector<double> at_;
    bool misdelivered_ = false;
};
