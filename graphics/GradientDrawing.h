#pragma once

#include "graphics/Color.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// Turns `p` about `centre` by the angle whose sine and cosine are given; each new coordinate is
// truncated toward zero.
void RotatePoint(QPoint &p, QPoint centre, long double sine, long double cosine);

// The colour at `coord` of a run from c1 at `min` to c2 at `max` (min < max); black outside it.
TColor GradientColorAt(int coord, int min, int max, TColor c1, TColor c2);

// Overwrites `rect` of the 24-bit image `canvas` with a two-colour linear gradient running from
// color1 to color2 in the direction `angle` (degrees, counter-clockwise, 0 = left to right).
// Equal colours, and rectangles too small to have a direction, fill flat with color1.
// The part of `rect` outside the canvas is dropped.
void DrawGradient(QImage &canvas, const QRect &rect, TColor color1, TColor color2, int angle);
