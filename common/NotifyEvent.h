#pragma once

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaType>
#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>

// The handler of an event; it receives the object that raised it (the sender).
// Either bound by name to a slot `Name(QObject *)` of a receiver, so that a stored binding can be
// written and read back by that name, or a plain function set in code (which has no name).
class TNotifyEvent {
  public:
    using Function = std::function<void(QObject *)>;

    TNotifyEvent() = default;
    // Implicit, so that a lambda or function can be given wherever an event is expected.
    template <typename F>
    requires std::is_invocable_v<F &, QObject *> &&
        (!std::is_same_v<std::remove_cvref_t<F>, TNotifyEvent>)TNotifyEvent(F fn)
        : fn_(std::move(fn)) {} // NOLINT(google-explicit-constructor)

    // An unset event when `receiver` has no slot or invokable `name(QObject *)`.
    static TNotifyEvent Bind(QObject *receiver, const QByteArray &name) {
        TNotifyEvent e;
        if (receiver == nullptr || name.isEmpty())
            return e;
        const QMetaObject *meta = receiver->metaObject();
        int index = meta->indexOfMethod(QMetaObject::normalizedSignature(name + "(QObject*)"));
        if (index < 0)
            return e;
        QMetaMethod method = meta->method(index);
        if (method.methodType() != QMetaMethod::Slot && method.methodType() != QMetaMethod::Method)
            return e;
        e.receiver_ = receiver;
        e.method_ = method;
        return e;
    }

    bool IsSet() const { return fn_ || method_.isValid(); }
    explicit operator bool() const { return IsSet(); }

    // The receiver and slot name of a bound event; null and empty for one set in code.
    QObject *Receiver() const { return receiver_.data(); }
    QByteArray Name() const { return method_.isValid() ? method_.name() : QByteArray(); }

    // Calls the handler, if any; a bound event whose receiver is gone does nothing.
    void operator()(QObject *sender) const {
        if (fn_)
            fn_(sender);
        else if (method_.isValid() && receiver_)
            method_.invoke(receiver_.data(), Qt::DirectConnection, Q_ARG(QObject *, sender));
    }

    friend bool operator==(const TNotifyEvent &a, const TNotifyEvent &b) {
        if (a.fn_ || b.fn_)
            return false; // functions set in code have no identity to compare
        return a.receiver_ == b.receiver_ && a.method_ == b.method_;
    }

  private:
    Function fn_;
    QPointer<QObject> receiver_;
    QMetaMethod method_;
};

Q_DECLARE_METATYPE(TNotifyEvent)
