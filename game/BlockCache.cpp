/*
 * Keeps drawn block pictures in a ring of slots and draws one only when no slot matches every
 * parameter.
 */
#include "game/BlockCache.h"

#include "game/BlockDrawing.h"

const QImage &TBlockCache::Get(int size, TColor color, bool gradient, bool framed, int angle,
                               int frame) {
    for (const TEntry &e : entries_)
        if (!e.Image.isNull() && e.Size == size && e.Color == color && e.Gradient == gradient &&
            e.Framed == framed && e.Angle == angle && e.Frame == frame)
            return e.Image;
    // The slot filled longest ago is replaced, however recently it was used.
    TEntry &e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    e = {size, color, gradient, framed, angle, frame, QImage(size, size, QImage::Format_BGR888)};
    DrawBlock(e.Image, 0, 0, size, size, color, gradient, framed, angle, frame);
    return e.Image;
}
