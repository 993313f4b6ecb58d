// The control's paint: the picture its painter composes, shown at once or at the next paint
// event.
#include "game/control/DravexBrikon.h"

#include "graphics/DirectPaint.h"
#include "graphics/PixelRatio.h"
#include "graphics/Pixels.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <utility>

namespace {

// The control's pixels covering `device` pixels at `ratio`.
QRegion LogicalRegion(const QRegion &device, qreal ratio) {
    if (ratio == 1)
        return device;
    QRegion logical;
    for (const QRect &r : device) {
        const int left = static_cast<int>(std::floor(r.left() / ratio));
        const int top = static_cast<int>(std::floor(r.top() / ratio));
        const int right = static_cast<int>(std::ceil((r.right() + 1) / ratio));
        const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) / ratio));
        logical += QRect(left, top, right - left, bottom - top);
    }
    return logical;
}

} // namespace

void TDravexBrikon::Paint() {
    if (paintsHeld_) {
        paintDue_ = true;
        return;
    }
    ++paintCount_;
    // Hidden, as while the window is built, the picture waits for the paint event of the show.
    if (!isVisible()) {
        pictureStale_ = true;
        return;
    }
    const QRegion changed = painter_.Compose(picture_, size(), devicePixelRatioF(), true);
    pictureStale_ = false;
    if (changed.isEmpty())
        return;
    screenCurrent_ = false;
    repaint(LogicalRegion(changed, picture_.devicePixelRatio()));
}

void TDravexBrikon::HoldPaints(bool hold) {
    paintsHeld_ = hold;
    if (!hold && std::exchange(paintDue_, false))
        Paint();
}

void TDravexBrikon::paintEvent(QPaintEvent *) {
    // A window moved to a screen of another ratio gets here with the picture of the old one.
    if (pictureStale_ || !PictureFits(devicePixelRatioF())) {
        const QRegion changed = painter_.Compose(picture_, size(), devicePixelRatioF(), true);
        pictureStale_ = false;
        screenCurrent_ = false;
        // Only the event's region is drawn now; the rest of what changed, at the next paint.
        update(LogicalRegion(changed, picture_.devicePixelRatio()));
    }
    QPainter painter(this);
    if (PaintDirect(painter, {0, 0}, picture_))
        return;
    // Converted only when shown this way: a hidden control composes without it.
    if (!screenCurrent_) {
        ConvertToRGB32(picture_, screen_);
        screen_.setDevicePixelRatio(picture_.devicePixelRatio());
        screenCurrent_ = true;
    }
    painter.drawImage(0, 0, screen_);
}

bool TDravexBrikon::PictureFits(qreal ratio) const {
    ratio = PictureRatio(ratio);
    return picture_.devicePixelRatio() == ratio && picture_.size() == DeviceSize(size(), ratio);
}

void TDravexBrikon::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    // Held at the size the board needs; while hidden, Qt takes the new size at once but only
    // tells of it at the next show, so the background is brought to it here either way.
    if (size() != SizeRule())
        resize(SizeRule());
    if (painter_.BackgroundMisfits(size()) || e->size() == size()) {
        painter_.BackgroundChanged();
        pictureStale_ = true;
    }
}

void TDravexBrikon::BackgroundChanged() {
    painter_.BackgroundChanged();
    Paint();
}

void TDravexBrikon::Compose(QImage &picture, qreal ratio) {
    painter_.Compose(picture, size(), ratio, false);
}

const QImage &TDravexBrikon::BackgroundImage() {
    return painter_.BackgroundImage(size());
}
