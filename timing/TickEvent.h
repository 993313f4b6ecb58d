#pragma once

#include <QEvent>

#include <atomic>
#include <future>

class TTimerThread;

// One tick on its way from a worker to its timer's thread. The worker waits on Done(): it becomes
// ready when the tick has run (holding the handler's error, if any) or, as a broken promise, when
// Qt throws the event away unrun because the timer or the application is being destroyed.
class TTickEvent : public QEvent {
  public:
    static QEvent::Type TypeId();

    explicit TTickEvent(TTimerThread *worker);
    ~TTickEvent() override;

    std::future<void> Done() { return done_.get_future(); }

    // On the timer's thread: runs the worker's DoTimer and reports back; never throws.
    void Deliver();

  private:
    std::promise<void> done_;
    // Qt's queue orders the hand-over, but its locks are invisible to the thread sanitizer;
    // this release/acquire pair states the same order in our own code.
    std::atomic<TTimerThread *> worker_;
};
