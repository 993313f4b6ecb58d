#pragma once

#include <QByteArray>
#include <QRect>
#include <QRegion>

#include <array>

// What a paint draws over its base, one slot for each thing in the order drawn, kept from one
// paint to the next: the next paint draws again only the pixels that can differ, and shows
// only those.
class TPaintDamage {
  public:
    enum TSlot { Path, Outline, Shape, Score, Message, Separator, NextLabel, Next, SlotCount };

    struct TItem {
        QRect Rect;      // every pixel drawing it may write; empty when it is not drawn
        QByteArray Key;  // what it draws: the same key at the same place gives the same pixels
                         // over the same pixels
        bool Clippable = false; // it covers what is under it, so any part can be drawn alone
    };
    using TItems = std::array<TItem, SlotCount>;

    // The pixels of `picture` to draw again when `items` replace the ones kept, and the base
    // changed within `baseChanged`: where any item that differs was and is, and the whole of
    // each item drawn only whole that reaches there. Then keeps `items`. With nothing kept, the
    // whole picture.
    QRegion Dirty(const TItems &items, const QRegion &baseChanged, const QRect &picture);
    // The next Dirty gives the whole picture.
    void Forget() { valid_ = false; }

  private:
    TItems kept_;
    bool valid_ = false;
};
