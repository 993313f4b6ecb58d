#pragma once

#include <QImage>

#include <random>

// A 24-bit image of random bytes, the same for the same seed.
inline QImage RandomImage(int w, int h, unsigned seed) {
    QImage image(w, h, QImage::Format_BGR888);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 3 * w; ++x)
            image.scanLine(y)[x] = static_cast<uchar>(rng());
    return image;
}
