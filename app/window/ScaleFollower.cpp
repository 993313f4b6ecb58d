#include "app/window/ScaleFollower.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

TScaleFollower::TScaleFollower(QWidget &window) : QObject(&window), window_(window) {
    QWindow *handle = window_.windowHandle();
    if (handle == nullptr)
        return;
    connect(handle, &QWindow::screenChanged, this, &TScaleFollower::Follow);
    Follow(handle->screen());
}

void TScaleFollower::Follow(QScreen *screen) {
    for (const QMetaObject::Connection &connection : screenSignals_)
        disconnect(connection);
    if (screen == nullptr)
        return;
    // A scale change comes as a change of the screen's geometry and resolution; queued, so the
    // screen has taken all of it before the window is compared with it.
    screenSignals_ = {
        connect(screen, &QScreen::geometryChanged, this, &TScaleFollower::Check,
                Qt::QueuedConnection),
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &TScaleFollower::Check,
                Qt::QueuedConnection),
        connect(screen, &QScreen::physicalDotsPerInchChanged, this, &TScaleFollower::Check,
                Qt::QueuedConnection),
    };
}

void TScaleFollower::Check() {
    QWindow *handle = window_.windowHandle();
    if (handle == nullptr || handle->screen() == nullptr || !window_.isVisible())
        return;
    const qreal ratio = handle->screen()->devicePixelRatio();
    if (ratio == handle->devicePixelRatio() || ratio == triedRatio_)
        return;
    triedRatio_ = ratio;
    // Hidden and shown again, the window would keep its platform window and with it the old
    // scale; a new one takes its output's. The widgets, the game's state and the backing store
    // stay as they are, and the control composes its picture afresh at the new ratio.
    window_.hide();
    handle->destroy();
    window_.show();
}
