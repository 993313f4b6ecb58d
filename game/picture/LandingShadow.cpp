/*
 * Outlines a shape by looking at the four neighbours of each filled cell and recolouring a strip
 * inside the cell along each open side. The ink is worked out pixel by pixel from what the canvas
 * already shows there.
 */
#include "game/picture/LandingShadow.h"

#include "game/picture/ShapeMarks.h"
#include "graphics/Pixels.h"

#include <algorithm>

namespace {

// Positions off the matrix count as empty, so cells at its rim get their outer lines.
bool Filled(const TFigCells &cells, int x, int y) {
    return x >= 0 && x < 4 && y >= 0 && y < 4 && cells[x][y].Filled;
}

// Straight on the rows: this runs at every paint.
void ContrastRect(QImage &canvas, const QRect &rect) {
    // The clip keeps the row pointers inside the canvas; a rectangle wholly outside leaves no row
    // to visit.
    const QRect r = rect.intersected(canvas.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar *p = canvas.scanLine(y) + 3 * r.left();
        for (int x = r.left(); x <= r.right(); ++x, p += 3) {
            const TColor ink = ContrastingColor(RGBColor(p[2], p[1], p[0]));
            p[0] = static_cast<uchar>(BlueOf(ink));
            p[1] = static_cast<uchar>(GreenOf(ink));
            p[2] = static_cast<uchar>(RedOf(ink));
        }
    }
}

} // namespace

void DrawShapeOutline(QImage &canvas, const TFigCells &cells, int left, int top, int cell,
                      int line) {
    if (cell <= 0 || line <= 0)
        return;
    line = std::min(line, cell / 2 > 0 ? cell / 2 : 1);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            if (!cells[x][y].Filled)
                continue;
            const QRect c(left + x * cell, top + y * cell, cell, cell);
            // The corners are drawn once: the left and right sides take the rows between the
            // top and bottom lines only where those are drawn too.
            const bool up = !Filled(cells, x, y - 1), down = !Filled(cells, x, y + 1);
            if (up)
                ContrastRect(canvas, QRect(c.left(), c.top(), cell, line));
            if (down)
                ContrastRect(canvas, QRect(c.left(), c.bottom() - line + 1, cell, line));
            const int sideTop = c.top() + (up ? line : 0);
            const int sideHeight = cell - (up ? line : 0) - (down ? line : 0);
            if (!Filled(cells, x - 1, y))
                ContrastRect(canvas, QRect(c.left(), sideTop, line, sideHeight));
            if (!Filled(cells, x + 1, y))
                ContrastRect(canvas, QRect(c.right() - line + 1, sideTop, line, sideHeight));
        }
}
