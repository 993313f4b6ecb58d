/*
 * Paints a block by filling its rectangle and then, if framed, laying one-pixel bevel lines whose
 * shades come from the filled corner pixels. The line helpers clip to the canvas, so a block may
 * hang over its edge. Pixels are written in place as blue, green and red bytes, so an image must
 * hold three bytes a pixel in that order.
 */
#include "game/BlockDrawing.h"

#include "graphics/GradientDrawing.h"
#include "graphics/Pixels.h"

#include <algorithm>
#include <cstring>

namespace {

// Lines of the bevel: a column or a row of one colour, the part inside the canvas only.
void VerticalLine(QImage &canvas, int x, int top, int bottom, TColor color) {
    const int from = std::max(top, 0);
    const int to = std::min(bottom, canvas.height());
    if (x < 0 || x >= canvas.width() || from >= to)
        return;
    const qsizetype stride = canvas.bytesPerLine();
    uchar *p = canvas.scanLine(from) + 3 * x;
    for (int y = from; y < to; ++y, p += stride) {
        p[0] = static_cast<uchar>(BlueOf(color));
        p[1] = static_cast<uchar>(GreenOf(color));
        p[2] = static_cast<uchar>(RedOf(color));
    }
}

void HorizontalLine(QImage &canvas, int y, int left, int right, TColor color) {
    if (y < 0 || y >= canvas.height())
        return;
    uchar *row = canvas.scanLine(y);
    const uchar bgr[3] = {static_cast<uchar>(BlueOf(color)), static_cast<uchar>(GreenOf(color)),
                          static_cast<uchar>(RedOf(color))};
    for (int x = std::max(left, 0); x < std::min(right, canvas.width()); ++x)
        std::memcpy(row + 3 * x, bgr, 3);
}

TColor PixelOrBlack(const QImage &canvas, int x, int y) {
    return canvas.rect().contains(x, y) ? PixelAt(canvas, x, y) : clBlack;
}

} // namespace

void DrawBlock(QImage &canvas, int left, int top, int right, int bottom, TColor color,
               bool gradient, bool framed, int angle) {
    const QRect rect(left, top, right - left, bottom - top);
    if (gradient)
        DrawGradient(canvas, rect, color, ShiftColor(color, -50), angle);
    else
        DrawGradient(canvas, rect, color, color, 0);
    if (!framed || right <= left || bottom <= top)
        return;

    // Read after the fill and before the left line covers this corner.
    const TColor light = ShiftColor(PixelOrBlack(canvas, left, top), 50);
    VerticalLine(canvas, left, top, bottom, light);
    HorizontalLine(canvas, top, left, right - 1, light);

    // The light lines leave this corner as filled unless the block is one pixel wide. For a block
    // from 0 to 10 the top line covers x 0 to 8 and the bottom one 1 to 9, so the bottom left
    // corner stays light.
    const TColor dark = ShiftColor(PixelOrBlack(canvas, right - 1, bottom - 1), -50);
    VerticalLine(canvas, right - 1, top, bottom, dark);
    HorizontalLine(canvas, bottom - 1, left + 1, right, dark);
}

void ShiftRectColors(QImage &bitmap, const QRect &rect, int percent) {
    const QRect r = rect.intersected(bitmap.rect());
    if (r.isEmpty())
        return;
    const qsizetype stride = bitmap.bytesPerLine();
    uchar *row = bitmap.bits() + r.top() * stride + 3 * r.left();
    // QRect's bottom() is the last row itself, hence <=.
    for (int y = r.top(); y <= r.bottom(); ++y, row += stride)
        ShiftChannels(row, 3 * static_cast<size_t>(r.width()), percent);
}
