#pragma once

#include <atomic>
#include <mutex>

// The stop request that a timer and its worker share; whichever lets go last frees it, so the
// timer may switch off a worker that has already ended.
class TStopFlag {
  public:
    void Request() {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }

    bool IsRequested() const { return requested_; }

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
    std::atomic<bool> requested_ = false;
};
