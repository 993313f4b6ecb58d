#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Once started, ends the process when `limit` has passed and it has not been destroyed: a session
// that ends does not wait for a save that hangs (a network folder, a lock held by a hung copy) or
// for anything else on the way out. It says so on stderr first.
class TEndDeadline {
  public:
    explicit TEndDeadline(std::chrono::milliseconds limit) : limit_(limit) {}
    ~TEndDeadline();
    TEndDeadline(const TEndDeadline &) = delete;
    TEndDeadline &operator=(const TEndDeadline &) = delete;

    // The first call starts the count; later ones change nothing.
    void Start();

  private:
    void Watch();

    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopped_ = false;
    std::thread watch_;
};
