#pragma once

#include <QFont>
#include <QSize>

// Lengths of a picture drawn at a screen's own pixels, `ratio` device pixels to the logical one.
// At ratio 1 every function returns its input unchanged.

// The ratio a picture is drawn at: the screen's, held within what keeps a picture of sane size.
qreal PictureRatio(qreal screenRatio);

// A logical length or position in device pixels, to the nearest (a half rounds up).
int DevicePixels(int logical, qreal ratio);

// A block's side in device pixels, at least one. Block sizes 8, 16 and 24 at ratios 1.25, 1.5,
// 1.75, 2 and 3 come out whole; any other fraction is rounded down, so that a board of whole
// blocks never reaches past the picture (10 at 1.25 is 12, not 12.5).
int DeviceBlockSize(int logical, qreal ratio);

// The device size that covers the whole of a logical size: a fraction of a pixel is rounded up,
// so 230 x 352 at 1.25 is 288 x 440, as the window system makes the backing store.
QSize DeviceSize(QSize logical, qreal ratio);

// A line one logical pixel wide: the nearest whole number of device pixels, at least one.
int DeviceLineWidth(qreal ratio);

// The font whose text at ratio 1 has the size `font` has at `ratio`.
QFont DeviceFont(const QFont &font, qreal ratio);
