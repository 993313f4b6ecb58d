#pragma once

#include "sound/MediaCompletion.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

// One play on its way: the thread that waits for its end, and the completion that was asked for.
class TPlayTicket {
  public:
    explicit TPlayTicket(TMediaCompletionPtr completion) : completion_(std::move(completion)) {}

    // Once, on the thread that ended the play.
    void Finish(TMediaOutcome outcome) {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        if (completion_)
            completion_->Complete(outcome);
    }

    // False when the play has not ended within `limit`.
    bool WaitFor(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return ended_.wait_for(lock, limit, [this] { return done_; });
    }

  private:
    TMediaCompletionPtr completion_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
};
