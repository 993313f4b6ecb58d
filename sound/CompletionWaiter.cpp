/*
 * Carries the outcome of a sound from the thread that reports it to a callback on the waiter's own
 * thread, at most once. The link turns the outcome into a posted event, customEvent unpacks it and
 * Notify runs the callback. The waiter schedules its own deletion after an outcome or at
 * application quit, so it must be created with new. Detaching the link makes later outcomes do
 * nothing.
 */
#include "sound/CompletionWaiter.h"

#include "timing/QueueOrder.h"

#include <QCoreApplication>
#include <QEvent>

#include <mutex>

namespace {

QEvent::Type OutcomeEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class TOutcomeEvent : public QEvent {
  public:
    explicit TOutcomeEvent(TSoundMsg msg) : QEvent(OutcomeEventType()), msg_(msg) {}
    TSoundMsg Msg() const { return msg_; }

  private:
    TSoundMsg msg_;
};

} // namespace

// Posts to its object for as long as the object lives; the media layer may hold it longer.
class TNotifyLink : public TMediaCompletion {
  public:
    explicit TNotifyLink(TCompletionWaiter *target) : target_(target) {}

    void Complete(TMediaOutcome outcome) override {
        // Held until the event is posted, so that Detach in the waiter's destructor waits and the
        // target cannot die in between.
        std::lock_guard lock(mutex_);
        if (target_ == nullptr)
            return;
        auto *event = new TOutcomeEvent(SoundMsgOf(outcome));
        // Has to come before postEvent, after which the event belongs to the queue and may already
        // be handled and deleted. customEvent makes the matching call.
        ReleaseToQueue(event);
        QCoreApplication::postEvent(target_, event);
    }

    void Detach() {
        std::lock_guard lock(mutex_);
        target_ = nullptr;
    }

  private:
    std::mutex mutex_;
    TCompletionWaiter *target_;
};

TSoundMsg SoundMsgOf(TMediaOutcome outcome) {
    switch (outcome) {
    case TMediaOutcome::Successful:
        return snSuccessful;
    case TMediaOutcome::Superseded:
        return snSuperseded;
    case TMediaOutcome::Aborted:
        return snAborted;
    case TMediaOutcome::Failure:
        // Leaves for the last return, which also turns a value outside the enum into a failure.
        break;
    }
    return snFailure;
}

TCompletionWaiter::TCompletionWaiter(TSoundAction action, TSoundNotify callback)
    : action_(action), callback_(std::move(callback)),
      link_(std::make_shared<TNotifyLink>(this)) {
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &TCompletionWaiter::Drop);
}

TCompletionWaiter::~TCompletionWaiter() {
    link_->Detach();
}

TMediaCompletionPtr TCompletionWaiter::Completion() const {
    return link_;
}

void TCompletionWaiter::Notify(TSoundMsg msg) {
    // An event may already be queued when Drop runs; detaching does not take it back, so this
    // check silences it.
    if (dropped_)
        return;
    dropped_ = true; // one outcome only, also if the callback throws
    link_->Detach();
    // Scheduled before the callback, so a throw cannot leak the waiter; the object itself lives on
    // until control is back in the event loop.
    deleteLater();
    if (callback_)
        callback_(this, action_, msg);
}

// Ends the wait without telling the callback.
void TCompletionWaiter::Drop() {
    dropped_ = true;
    link_->Detach();
    deleteLater();
}

void TCompletionWaiter::customEvent(QEvent *event) {
    AcquireFromQueue(event);
    if (event->type() != OutcomeEventType()) {
        QObject::customEvent(event);
        return;
    }
    // Errors of a handler do not cross Qt's event loop: they end this outcome's handling.
    try {
        Notify(static_cast<TOutcomeEvent *>(event)->Msg());
    } catch (...) {
    }
}
