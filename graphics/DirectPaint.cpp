#include "graphics/DirectPaint.h"

#include "graphics/Pixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

bool IsOpaqueTarget(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool PaintDirect(QPainter &painter, QPoint at, const QImage &picture) {
    QPaintEngine *engine = painter.paintEngine();
    if (engine == nullptr || picture.format() != QImage::Format_BGR888)
        return false;
    QPaintDevice *device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return false;
    auto *image = static_cast<QImage *>(device);
    // A shared image would be copied by the first write, away from what the painter shows.
    if (!IsOpaqueTarget(image->format()) || !image->isDetached() ||
        image->devicePixelRatio() != 1.0)
        return false;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || painter.opacity() != 1.0 ||
        painter.hasClipping() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const qreal dx = transform.dx(), dy = transform.dy();
    if (dx != std::floor(dx) || dy != std::floor(dy))
        return false;

    // Device coordinates from here: the painter's offset in its device is a translation.
    const QPoint origin = at + QPoint(static_cast<int>(dx), static_cast<int>(dy));
    const QRect placed(origin, picture.size());
    const QRegion systemClip = engine->systemClip();
    const QRegion region =
        (systemClip.isEmpty() ? QRegion(image->rect()) : systemClip).intersected(placed);
    for (const QRect &r : region)
        ConvertRectToRGB32(picture, r.translated(-origin), *image, r.topLeft());
    return true;
}
