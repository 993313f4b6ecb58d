/*
 * Draws blocks and shifts colours straight in the pixels of 24-bit images. A block is filled
 * first, and its bevel then takes its colours from the filled corners, so it follows the gradient.
 */
#include "game/picture/BlockDrawing.h"

#include "graphics/GradientDrawing.h"
#include "graphics/Pixels.h"

#include <algorithm>

namespace {

// A block cut by the canvas edge may have its corner outside; the bevel colour then starts from
// black.
TColor PixelOrBlack(const QImage &canvas, int x, int y) {
    return canvas.rect().contains(x, y) ? PixelAt(canvas, x, y) : clBlack;
}

} // namespace

void DrawBlock(QImage &canvas, int left, int top, int right, int bottom, TColor color,
               bool gradient, bool framed, int angle, int frame) {
    const QRect rect(left, top, right - left, bottom - top);
    if (gradient)
        DrawGradient(canvas, rect, color, ShiftColor(color, -50), angle);
    else
        DrawGradient(canvas, rect, color, color, 0);
    if (!framed || right <= left || bottom <= top)
        return;

    const int f = std::max(frame, 1);
    const TColor light = ShiftColor(PixelOrBlack(canvas, left, top), 50);
    FillRect24(canvas, QRect(left, top, f, bottom - top), light);
    FillRect24(canvas, QRect(left, top, right - f - left, f), light);

    const TColor dark = ShiftColor(PixelOrBlack(canvas, right - 1, bottom - 1), -50);
    // With left 0, right 20 and f 2, the dark strip takes columns 18 and 19 over the full height
    // and the light one columns 0 and 1, so the top right corner is dark and the bottom left one
    // light.
    FillRect24(canvas, QRect(right - f, top, f, bottom - top), dark);
    FillRect24(canvas, QRect(left + f, bottom - f, right - f - left, f), dark);
}

void ShiftRectColors(QImage &bitmap, const QRect &rect, int percent) {
    const QRect r = rect.intersected(bitmap.rect());
    if (r.isEmpty())
        return;
    const qsizetype stride = bitmap.bytesPerLine();
    // Rows are stepped by the stride because they may end in padding; bits() first detaches an
    // image that shares its pixels, so copies keep their colours.
    uchar *row = bitmap.bits() + r.top() * stride + 3 * r.left();
    for (int y = r.top(); y <= r.bottom(); ++y, row += stride)
        ShiftChannels(row, 3 * static_cast<size_t>(r.width()), percent);
}
