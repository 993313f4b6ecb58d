#pragma once

#include "graphics/Color.h"

#include <QImage>
#include <QRect>

// The seven shapes' marks, for players who cannot tell the colour sets apart. Each is a picture
// of 4 x 4 squares, each square an eighth of the block wide in whole pixels and the picture in
// the block's middle: at block 8 a square is one pixel and the mark stays clear of the frame.
inline constexpr int kShapeKinds = 7;

// Draws the mark of shape `kind` (its index in FigureMasks) on the block that fills `block`
// of the 24-bit `canvas`: dark on a light block, light on a dark one. Another kind, a block
// under 8 pixels, or a block that does not lie wholly on the canvas draws nothing.
void DrawShapeMark(QImage &canvas, const QRect &block, int kind);

// Whether the 4 x 4 mark of `kind` has a square at column x, row y.
bool MarkSquare(int kind, int x, int y);

// The colour drawn on `under` to stand out from it: near black on light, near white on dark.
// Inline: the landing shadow calls it for every pixel of its outline at every paint.
inline TColor ContrastingColor(TColor under) {
    const int luma = (299 * RedOf(under) + 587 * GreenOf(under) + 114 * BlueOf(under)) / 1000;
    return luma >= 112 ? RGBColor(16, 16, 16) : RGBColor(240, 240, 240);
}
