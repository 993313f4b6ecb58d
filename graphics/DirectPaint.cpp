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
    if (!IsOpaqueTarget(image->format()) || !image->isDetached())
        return false;
    // The picture is drawn at the device's own pixels, so the painter scales by exactly the
    // device's ratio (none at ratio 1) and moves by whole device pixels.
    const qreal ratio = image->devicePixelRatio();
    const QTransform transform = painter.deviceTransform();
    if (picture.devicePixelRatio() != ratio || transform.type() > QTransform::TxScale ||
        transform.m11() != ratio || transform.m22() != ratio || painter.opacity() != 1.0 ||
        painter.hasClipping() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QPointF placedAt = transform.map(QPointF(at));
    if (placedAt.x() != std::floor(placedAt.x()) || placedAt.y() != std::floor(placedAt.y()))
        return false;

    // Device coordinates from here.
    const QPoint origin(static_cast<int>(placedAt.x()), static_cast<int>(placedAt.y()));
    const QRect placed(origin, picture.size());
    const QRegion systemClip = engine->systemClip();
    const QRegion region =
        (systemClip.isEmpty() ? QRegion(image->rect()) : systemClip).intersected(placed);
    for (const QRect &r : region)
        ConvertRectToRGB32(picture, r.translated(-origin), *image, r.topLeft());
    return true;
}
