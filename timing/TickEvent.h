#pragma once

#include <QEvent>

#include <future>

class TTimerThread;

// One tick on its way from a worker to its timer's thread. The worker waits on Done(): it becomes
// ready when the tick has run (holding the handler's error, if any) or, as a broken promise, when
// Qt throws the event away unrun because the timer or the application is being destroyed.
class TTickEvent : public QEvent {
  public:
    static QEvent::Type TypeId();

    explicit TTickEvent(TTimerThread *worker) : QEvent(TypeId()), worker_(worker) {}
    ~TTickEvent() override;

    std::future<void> Done() { return done_.get_future(); }

    // On the timer's thread: runs the worker's DoTimer and reports back; never throws.
    void Deliver();

  private:
    TTimerThread *worker_;
    std::promise<void> done_;
};
