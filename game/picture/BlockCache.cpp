/*
 * Looks a block up by everything that affects its drawing, and on a miss draws it into the next
 * slot of a ring.
 */
#include "game/picture/BlockCache.h"

#include "game/picture/BlockDrawing.h"
#include "game/picture/ShapeMarks.h"

const QImage &TBlockCache::Get(int size, TColor color, bool gradient, bool framed, int angle,
                               int frame, int mark) {
    for (const TEntry &e : entries_)
        if (!e.Image.isNull() && e.Size == size && e.Color == color && e.Gradient == gradient &&
            e.Framed == framed && e.Angle == angle && e.Frame == frame && e.Mark == mark)
            return e.Image;
    // This overwrites the image an earlier call returned from this slot, so a returned reference
    // should be used before further calls to Get.
    TEntry &e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    e = {size,  color, gradient, framed,
         angle, frame, mark,     QImage(size, size, QImage::Format_BGR888)};
    DrawBlock(e.Image, 0, 0, size, size, color, gradient, framed, angle, frame);
    DrawShapeMark(e.Image, e.Image.rect(), mark);
    return e.Image;
}
