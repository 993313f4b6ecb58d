/*
 * Works out the area's size, either the stored one or the extent of the visible child widgets, and
 * fixes it. While AutoSize is on, child events and a filter on the child widgets lead back to
 * Refit.
 */
#include "app/window/ClientArea.h"

#include <QChildEvent>
#include <QLayout>

TClientArea::TClientArea(QWidget *parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void TClientArea::SetAutoSize(bool on) {
    autoSize_ = on;
    Refit();
}

void TClientArea::SetClientSize(QSize size) {
    clientSize_ = size.expandedTo({0, 0});
    Refit();
}

QSize TClientArea::FittingSize() const {
    if (!autoSize_)
        return clientSize_;
    QRect used;
    for (QObject *child : children())
        if (auto *control = qobject_cast<QWidget *>(child); control && !control->isHidden())
            used |= control->geometry();
    // QRect::right() is x + width - 1: a control at 0, 200 wide, gives 199, and the 1 restores
    // 200. With no visible control right() is -1, which gives 0.
    return {std::max(0, used.right() + 1), std::max(0, used.bottom() + 1)};
}

void TClientArea::Refit() {
    QSize fit = FittingSize();
    // The limits are compared too, because an area already of the right size may not be fixed at
    // it yet.
    if (fit != size() || minimumSize() != fit || maximumSize() != fit)
        setFixedSize(fit);
    // The window's layout holds it at the size of its menu bar and this area.
    if (QWidget *window = parentWidget(); window && window->layout())
        window->layout()->activate();
}

bool TClientArea::event(QEvent *e) {
    switch (e->type()) {
    case QEvent::ChildAdded:
        // The child may still be under construction here, so only its widget flag is asked.
        if (auto *child = static_cast<QChildEvent *>(e)->child(); child->isWidgetType())
            child->installEventFilter(this);
        break;
    case QEvent::ChildRemoved:
    case QEvent::LayoutRequest:
        if (autoSize_)
            Refit();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

bool TClientArea::eventFilter(QObject *watched, QEvent *e) {
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        if (autoSize_)
            Refit();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}
