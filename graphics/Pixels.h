#pragma once

#include "graphics/Color.h"

#include <QImage>
#include <QRect>

// Pixel access on 24-bit images (QImage::Format_BGR888: blue, green, red per pixel).

inline TColor PixelAt(const QImage &image, int x, int y) {
    const uchar *p = image.constScanLine(y) + 3 * x;
    return RGBColor(p[2], p[1], p[0]);
}

inline void SetPixel(QImage &image, int x, int y, TColor color) {
    uchar *p = image.scanLine(y) + 3 * x;
    p[0] = static_cast<uchar>(BlueOf(color));
    p[1] = static_cast<uchar>(GreenOf(color));
    p[2] = static_cast<uchar>(RedOf(color));
}

// Fills the part of `rect` that lies inside the image with a plain colour.
void FillRect24(QImage &image, const QRect &rect, TColor color);

// Puts `source` on `target` with its top-left corner at `at`, replacing what was there; the part
// outside the target is dropped. Row copies when both are 24-bit.
void CopyImage24(QImage &target, QPoint at, const QImage &source);
// The same within `clip` of the target only.
void CopyImage24(QImage &target, QPoint at, const QImage &source, const QRect &clip);

// Puts the part of `source` inside `rect` on the same place of `target`.
void CopyRect24(QImage &target, const QImage &source, const QRect &rect);

// Shifts every byte of `channels` as ShiftColor shifts one channel (percent within -100..100).
void ShiftChannels(uchar *channels, size_t count, int percent);

// `picture` (24-bit) as a 32-bit image, the format a screen takes without converting again.
void ConvertToRGB32(const QImage &picture, QImage &out);

// The part of `rect` of `picture`, converted so, onto the 32-bit `target`, its top-left corner at
// `at`; what falls outside either image is dropped.
void ConvertRectToRGB32(const QImage &picture, const QRect &rect, QImage &target, QPoint at);
