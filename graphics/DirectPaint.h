#pragma once

#include <QImage>
#include <QPoint>

class QPainter;

// Puts the 24-bit `picture` at `at` in the painter's coordinates by writing the pixels straight
// into its device, converted on the way, and only within the painter's clip: one pass instead of
// a conversion and a copy. Works where the device is a 32-bit image in memory, as a window's
// backing store usually is, and the painter scales only by the device's pixel ratio, which the
// picture has too (it is drawn at the device's pixels); elsewhere returns false having drawn
// nothing.
bool PaintDirect(QPainter &painter, QPoint at, const QImage &picture);
