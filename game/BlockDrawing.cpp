#include "game/BlockDrawing.h"

#include "graphics/GradientDrawing.h"
#include "graphics/Pixels.h"

#include <array>

namespace {

void PutPixel(QImage &canvas, int x, int y, TColor color) {
    if (canvas.rect().contains(x, y))
        SetPixel(canvas, x, y, color);
}

TColor GetPixel(const QImage &canvas, int x, int y) {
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

    const TColor light = ShiftColor(GetPixel(canvas, left, top), 50);
    for (int y = top; y < bottom; ++y)
        PutPixel(canvas, left, y, light);
    for (int x = left; x < right - 1; ++x)
        PutPixel(canvas, x, top, light);

    const TColor dark = ShiftColor(GetPixel(canvas, right - 1, bottom - 1), -50);
    for (int y = top; y < bottom; ++y)
        PutPixel(canvas, right - 1, y, dark);
    for (int x = left + 1; x < right; ++x)
        PutPixel(canvas, x, bottom - 1, dark);
}

void ShiftRectColors(QImage &bitmap, const QRect &rect, int percent) {
    const QRect r = rect.intersected(bitmap.rect());
    if (r.isEmpty())
        return;
    // Each channel shifts by itself, so one table serves all three.
    std::array<uchar, 256> shifted{};
    for (int ch = 0; ch < 256; ++ch)
        shifted[ch] = static_cast<uchar>(RedOf(ShiftColor(RGBColor(ch, 0, 0), percent)));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar *p = bitmap.scanLine(y) + 3 * r.left();
        for (uchar *end = p + 3 * r.width(); p < end; ++p)
            *p = shifted[*p];
    }
}
