#pragma once

#include "common/NotifyEvent.h"

#include <QObject>

#include <memory>

class TStopFlag;

// A periodic OnTimer event on the thread the timer lives on. The period is measured on a worker
// thread that carries every millisecond into the next period, so over many ticks the average
// period is Interval, whatever the sleeps and the handler cost.
class TDravexTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TNotifyEvent OnTimer READ OnTimer WRITE SetOnTimer)

  public:
    explicit TDravexTimer(QObject *owner = nullptr); // switched off, Interval 1000
    ~TDravexTimer() override;                        // switches off, never waits

    int Interval() const { return interval_; }
    // The same value does nothing; a new one restarts a running timer from zero.
    void SetInterval(int ms);

    bool Enabled() const { return workerStop_ != nullptr; }
    // On starts a worker; off asks it to stop and forgets it at once. The same state does nothing.
    // Throws Exception, and stays off, when no thread can be started.
    void SetEnabled(bool on);

    TNotifyEvent OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler) { onTimer_ = std::move(handler); }

  protected:
    void customEvent(QEvent *event) override;

  private:
    // Stands for the running worker; a worker that ended on a handler's error still counts.
    std::shared_ptr<TStopFlag> workerStop_;
    int interval_ = 1000;
    TNotifyEvent onTimer_;
};
