#pragma once

#include "graphics/Color.h"

#include <QImage>

#include <array>
#include <cstddef>

// Blocks of the falling and the next shape, drawn once and then copied: a shape keeps its look
// for many steps, and drawing a gradient block costs far more than copying it.
class TBlockCache {
  public:
    // The block as DrawBlock draws it over the whole of a size x size canvas, with the mark of
    // shape `mark` on it (none for -1).
    const QImage &Get(int size, TColor color, bool gradient, bool framed, int angle, int frame = 1,
                      int mark = -1);

  private:
    struct TEntry {
        int Size = 0;
        TColor Color = 0;
        bool Gradient = false, Framed = false;
        int Angle = 0;
        int Frame = 1;
        int Mark = -1;
        QImage Image;
    };
    // Two shapes of four blocks at most are shown at once; the oldest entry goes first.
    std::array<TEntry, 16> entries_;
    std::size_t next_ = 0;
};
