#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Once started, ends the process when `limit` has passed and it has not been destroyed: a session
// that ends does not wait for a save that hangs (a network folder, a lock held by a hung copy) or
// for anything else on the way out. Cut short before the saves were done, it says so on stderr
// and ends with status 1; after them, nothing is lost and it ends with status 0.
class TEndDeadline {
  public:
    explicit TEndDeadline(std::chrono::milliseconds limit) : limit_(limit) {}
    ~TEndDeadline();
    TEndDeadline(const TEndDeadline &) = delete;
    TEndDeadline &operator=(const TEndDeadline &) = delete;

    // The first call starts the count; later ones change nothing. Any thread may call it.
    void Start();
    // All that could be saved is saved.
    void Saved();

  private:
    void Watch();

    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool started_ = false;
    bool stopped_ = false;
    bool saved_ = false;
    std::thread watch_;
};
