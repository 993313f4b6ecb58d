/*
 * Gives each worker thread its own stop flag; holding that flag is what makes the timer count as
 * enabled.
 */
#include "timing/DravexTimer.h"

#include "timing/QueueOrder.h"
#include "timing/StopFlag.h"
#include "timing/TickEvent.h"
#include "timing/TimerThread.h"

TDravexTimer::TDravexTimer(QObject *owner) : QObject(owner) {}

TDravexTimer::~TDravexTimer() {
    SetEnabled(false);
}

void TDravexTimer::SetInterval(int ms) {
    if (ms == interval_)
        return;
    const bool wasOn = Enabled();
    // A worker receives its interval at Start, so a running one is replaced.
    SetEnabled(false);
    interval_ = ms;
    SetEnabled(wasOn);
}

void TDravexTimer::SetEnabled(bool on) {
    if (on == Enabled())
        return;
    if (on) {
        auto stop = std::make_shared<TStopFlag>();
        TTimerThread::Start(this, interval_, stop);
        // Kept only once Start has returned: if it throws, Enabled() stays false.
        workerStop_ = std::move(stop);
    } else {
        workerStop_->Request();
        workerStop_.reset();
    }
}

void TDravexTimer::customEvent(QEvent *event) {
    // Must come before type(), the first read of the event here.
    AcquireFromQueue(event);
    if (event->type() == TTickEvent::TypeId())
        static_cast<TTickEvent *>(event)->Deliver();
    else
        QObject::customEvent(event);
}
