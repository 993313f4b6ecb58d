/*
 * Runs one thread that sleeps on a condition variable until the due time set by Arm, then clears
 * that time and makes the callback.
 */
#include "sound/IdleTimer.h"

TIdleTimer::TIdleTimer(Clock::duration delay, std::function<void()> expired)
    : delay_(delay), expired_(std::move(expired)), thread_([this] { Run(); }) {}

TIdleTimer::~TIdleTimer() {
    Stop();
}

void TIdleTimer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void TIdleTimer::Arm() {
    {
        std::lock_guard lock(mutex_);
        due_ = Clock::now() + delay_;
    }
    changed_.notify_one();
}

void TIdleTimer::Disarm() {
    std::lock_guard lock(mutex_);
    due_.reset(); // the thread, if it wakes for the old time, finds nothing due
}

bool TIdleTimer::Armed() {
    std::lock_guard lock(mutex_);
    return due_.has_value();
}

void TIdleTimer::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (!due_) {
            changed_.wait(lock);
        } else if (Clock::now() < *due_) {
            changed_.wait_until(lock, *due_);
        } else {
            // Cleared before the call, so that an Arm made during it survives and Armed can tell.
            due_.reset();
            // Unlocked so that the callback can itself call Arm, Disarm or Armed.
            lock.unlock();
            expired_();
            lock.lock();
        }
    }
}
