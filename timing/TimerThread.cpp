#include "timing/TimerThread.h"

#include "common/Exception.h"
#include "timing/DravexTimer.h"
#include "timing/QueueOrder.h"
#include "timing/StopFlag.h"
#include "timing/ThreadPriority.h"
#include "timing/TickAccount.h"
#include "timing/TickEvent.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdint>
#include <system_error>
#include <thread>

namespace {

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The moment the millisecond clock above reads `ms`: waking there, and not a fraction earlier,
// makes the next reading count the whole wait.
std::chrono::steady_clock::time_point AtMs(std::int64_t ms) {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms));
}

} // namespace

TTimerThread::TTimerThread(TDravexTimer *timer, int interval, std::shared_ptr<TStopFlag> stop)
    : timer_(timer), interval_(interval), stop_(std::move(stop)) {}

void TTimerThread::Start(TDravexTimer *timer, int interval, std::shared_ptr<TStopFlag> stop) {
    std::unique_ptr<TTimerThread> worker(new TTimerThread(timer, interval, std::move(stop)));
    try {
        std::thread([worker = std::move(worker)] {
            RaiseCurrentThreadPriority(); // where refused, normal priority will do
            try {
                worker->Execute();
            } catch (...) {
                // A handler's error or a tick thrown away ends this worker and nothing else.
            }
        }).detach();
    } catch (const std::system_error &e) {
        throw Exception(QString::fromLocal8Bit(e.what()));
    }
}

void TTimerThread::DoTimer() {
    if (stop_->IsRequested())
        return;
    const TNotifyEvent handler = timer_->OnTimer(); // a copy survives the handler replacing it
    handler(timer_);
}

void TTimerThread::Execute() {
    TTickAccount account(interval_);
    // One reading of the clock ends one stretch and begins the next, so no moment goes uncounted.
    std::int64_t last = NowMs();
    const auto elapsed = [&last] {
        const std::int64_t now = NowMs();
        const std::int64_t passed = now - last;
        last = now;
        return passed;
    };
    // The tick handed over last. It is waited for at the next deadline rather than at once: a
    // tick that has run by then costs no wake-up of its own, and a tick still running holds the
    // next one back, so ticks never overlap. Its event points at this worker, which therefore
    // outlives it however the worker ends.
    std::future<void> handed;
    const auto settle = [&handed] {
        if (handed.valid())
            handed.wait();
    };
    for (;;) {
        if (stop_->WaitUntil(AtMs(last + account.NextWait()))) {
            settle();
            return;
        }
        if (handed.valid())
            handed.get(); // rethrows the handler's error, or throws for a tick thrown away
        account.Add(elapsed()); // the main thread's share included
        if (account.TakeTick() && !HandOver(handed))
            return;
        if (stop_->IsRequested()) {
            settle();
            return;
        }
    }
}

bool TTimerThread::HandOver(std::future<void> &handed) {
    auto tick = std::make_unique<TTickEvent>(this);
    std::future<void> done = tick->Done();
    ReleaseToQueue(tick.get());
    // Under the flag's lock: once the timer has switched off, nothing more is posted to it.
    if (!stop_->UnlessRequested([&] { QCoreApplication::postEvent(timer_, tick.release()); }))
        return false;
    handed = std::move(done);
    return true;
}
