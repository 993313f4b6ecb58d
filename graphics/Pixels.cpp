#include "graphics/Pixels.h"

#include <QPainter>

#include <cstring>

void FillRect24(QImage &image, const QRect &rect, TColor color) {
    QRect r = rect.intersected(image.rect());
    if (r.isEmpty())
        return;
    if (image.format() != QImage::Format_BGR888) {
        QPainter(&image).fillRect(r, QColor(RedOf(color), GreenOf(color), BlueOf(color)));
        return;
    }
    uchar *first = image.scanLine(r.top()) + 3 * r.left();
    for (int x = 0; x < r.width(); ++x)
        SetPixel(image, r.left() + x, r.top(), color);
    const size_t bytes = 3 * static_cast<size_t>(r.width());
    for (int y = r.top() + 1; y <= r.bottom(); ++y)
        std::memcpy(image.scanLine(y) + 3 * r.left(), first, bytes);
}

void CopyImage24(QImage &target, QPoint at, const QImage &source) {
    QRect r = QRect(at, source.size()).intersected(target.rect());
    if (r.isEmpty())
        return;
    if (target.format() != QImage::Format_BGR888 || source.format() != QImage::Format_BGR888) {
        QPainter p(&target);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(at, source);
        return;
    }
    const int sx = r.left() - at.x();
    const size_t bytes = 3 * static_cast<size_t>(r.width());
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(target.scanLine(y) + 3 * r.left(), source.constScanLine(y - at.y()) + 3 * sx,
                    bytes);
}
