/*
 * Hangs an event filter on the widget; the first Paint event it sees queues the callback and
 * retires the filter.
 */
#include "app/window/AfterFirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class TFirstPaintHook : public QObject {
  public:
    // The widget owns the hook, so a widget destroyed before it paints takes the hook and its
    // callback along.
    TFirstPaintHook(QWidget &widget, QObject &context, std::function<void()> then)
        : QObject(&widget), context_(&context), then_(std::move(then)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint || done_)
            return false;
        done_ = true;
        watched->removeEventFilter(this);
        // Queued, so that the frame is finished first.
        if (context_)
            QTimer::singleShot(0, context_.data(), std::move(then_));
        // Not deleted at once, since the hook is still running its own eventFilter.
        deleteLater();
        return false;
    }

  private:
    QPointer<QObject> context_;
    std::function<void()> then_;
    bool done_ = false;
};

} // namespace

void AfterFirstPaint(QWidget &widget, QObject &context, std::function<void()> then) {
    new TFirstPaintHook(widget, context, std::move(then));
}
