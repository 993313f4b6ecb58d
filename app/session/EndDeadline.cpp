/*
 * A watching thread sleeps on a condition variable until the destructor wakes it or the limit
 * passes, with one mutex guarding the flags both sides use.
 */
#include "app/session/EndDeadline.h"

#include <unistd.h>

TEndDeadline::~TEndDeadline() {
    {
        // Released before the join, since Watch needs the mutex to wake and return.
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stop_.notify_all();
    // No Start() can come any more: it waits for the lock and then sees stopped_.
    if (watch_.joinable())
        watch_.join();
}

void TEndDeadline::Start() {
    const std::lock_guard lock(mutex_);
    if (!started_ && !stopped_) {
        started_ = true;
        watch_ = std::thread(&TEndDeadline::Watch, this);
    }
}

void TEndDeadline::Saved() {
    const std::lock_guard lock(mutex_);
    saved_ = true;
}

void TEndDeadline::Watch() {
    std::unique_lock lock(mutex_);
    if (stop_.wait_for(lock, limit_, [this] { return stopped_; }))
        return;
    // _exit runs no destructors or atexit handlers, which could hang in turn.
    if (saved_)
        ::_exit(0);
    static constexpr char kLine[] =
        "DravexBrikon3: ended before everything was saved: the way out took too long\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
    ::_exit(1);
}
