#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// The stop request that a timer and its worker share; whichever lets go last frees it, so the
// timer may switch off a worker that has already ended.
class TStopFlag {
  public:
    void Request() {
        {
            std::lock_guard lock(mutex_);
            requested_ = true;
        }
        wake_.notify_all();
    }

    bool IsRequested() const { return requested_; }

    // Waits until `deadline` on the steady clock, or less if a stop is requested meanwhile, so a
    // worker may wait out a whole interval and still hear a stop at once. True when stopped.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return wake_.wait_until(lock, deadline, [this] { return requested_.load(); });
    }

    // Runs `action` only when no stop has been requested, and holds off Request until it is done:
    // a worker posts to its timer this way, and a timer is switched off before it is destroyed.
    template <typename Action> bool UnlessRequested(Action &&action) {
        std::lock_guard lock(mutex_);
        if (requested_)
            return false;
        action();
        return true;
    }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> requested_ = false;
};
