#include "game/picture/ShapeMarks.h"

#include "graphics/Pixels.h"

#include <algorithm>
#include <array>

namespace {

// Rows from the top; each looks like its shape's letter where four squares can: I, O, T, L, J,
// and the mirror-image S and Z as mirror-image steps.
constexpr std::array<std::array<const char *, 4>, kShapeKinds> kMarks{{
    {".##.", ".##.", ".##.", ".##."},
    {"####", "#..#", "#..#", "####"},
    {"####", ".##.", ".##.", ".##."},
    {"#...", "#...", "#...", "####"},
    {"...#", "...#", "...#", "####"},
    {"..##", "..##", "##..", "##.."},
    {"##..", "##..", "..##", "..##"},
}};

} // namespace

bool MarkSquare(int kind, int x, int y) {
    if (kind < 0 || kind >= kShapeKinds || x < 0 || x > 3 || y < 0 || y > 3)
        return false;
    return kMarks[static_cast<std::size_t>(kind)][static_cast<std::size_t>(y)][x] == '#';
}

void DrawShapeMark(QImage &canvas, const QRect &block, int kind) {
    const int unit = std::min(block.width(), block.height()) / 8;
    if (kind < 0 || kind >= kShapeKinds || unit < 1 || !canvas.rect().contains(block))
        return;
    const QPoint centre = block.center();
    const TColor ink = ContrastingColor(PixelAt(canvas, centre.x(), centre.y()));
    const int left = block.left() + (block.width() - 4 * unit) / 2;
    const int top = block.top() + (block.height() - 4 * unit) / 2;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (MarkSquare(kind, x, y))
                FillRect24(canvas, QRect(left + x * unit, top + y * unit, unit, unit), ink);
}
