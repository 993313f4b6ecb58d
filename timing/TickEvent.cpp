#include "timing/TickEvent.h"

#include "timing/QueueOrder.h"
#include "timing/TimerThread.h"

QEvent::Type TTickEvent::TypeId() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

TTickEvent::~TTickEvent() {
    // Destroyed unrun, the event breaks its promise, which wakes the waiting worker.
    AcquireFromQueue(this);
}

void TTickEvent::Deliver() {
    try {
        worker_->DoTimer();
        done_.set_value();
    } catch (...) {
        done_.set_exception(std::current_exception());
    }
}
