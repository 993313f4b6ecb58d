#include "game/picture/PaintDamage.h"

QRegion TPaintDamage::Dirty(const TItems &items, const QRegion &baseChanged,
                            const QRect &picture) {
    QRegion dirty = baseChanged;
    if (!valid_) {
        dirty = picture;
    } else {
        for (int s = 0; s < SlotCount; ++s)
            if (items[s].Rect != kept_[s].Rect || items[s].Key != kept_[s].Key) {
                dirty += kept_[s].Rect;
                dirty += items[s].Rect;
            }
    }
    // An item drawn whole writes all of its rectangle: all of it is drawn again, with what lies
    // under and over it there, which may reach further items.
    for (bool grown = !dirty.isEmpty(); grown;) {
        grown = false;
        for (const TItem &item : items)
            if (!item.Clippable && dirty.intersects(item.Rect) &&
                !(QRegion(item.Rect) - dirty).isEmpty()) {
                dirty += item.Rect;
                grown = true;
            }
    }
    kept_ = items;
    valid_ = true;
    return dirty & picture;
}
