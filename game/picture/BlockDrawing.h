#pragma once

#include "graphics/Color.h"

#include <QImage>
#include <QRect>

// Draws one block into the 24-bit image `canvas` over Left..Right-1, Top..Bottom-1: a gradient
// from Color to Color darkened by half at `angle`, or a flat fill; `framed` adds a bevel
// `frame` pixels wide whose light and dark colours come from the corner pixels just drawn.
void DrawBlock(QImage &canvas, int left, int top, int right, int bottom, TColor color,
               bool gradient, bool framed, int angle, int frame = 1);

// Lightens or darkens every pixel of `rect` of a 24-bit image in place, as ShiftColor does.
// The part of `rect` outside the image is left alone.
void ShiftRectColors(QImage &bitmap, const QRect &rect, int percent);
