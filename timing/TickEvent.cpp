#include "timing/TickEvent.h"

#include "timing/TimerThread.h"

QEvent::Type TTickEvent::TypeId() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

TTickEvent::TTickEvent(TTimerThread *worker) : QEvent(TypeId()) {
    worker_.store(worker, std::memory_order_release);
}

TTickEvent::~TTickEvent() {
    // An event destroyed unrun breaks the promise, which wakes the waiting worker.
    worker_.load(std::memory_order_acquire);
}

void TTickEvent::Deliver() {
    TTimerThread *worker = worker_.load(std::memory_order_acquire);
    try {
        worker->DoTimer();
        done_.set_value();
    } catch (...) {
        done_.set_exception(std::current_exception());
    }
}
