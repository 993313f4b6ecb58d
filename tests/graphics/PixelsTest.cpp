/*
 * Checks the raw pixel routines against slower or independent answers: the single-colour shift,
 * Qt's own conversion, and per-pixel expectations worked out from the coordinates. The images come
 * from seeded random bytes, so a failure repeats on the next run.
 */
#include "graphics/Pixels.h"

#include "RandomImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ShiftChannels, ShiftsEveryByteAsShiftColorShiftsAChannel) {
    std::vector<uchar> all(256);
    for (int percent = -100; percent <= 100; ++percent) {
        // Refilled for each percentage, because the shift works in place and leaves the bytes
        // changed.
        for (int ch = 0; ch < 256; ++ch)
            all[ch] = static_cast<uchar>(ch);
        ShiftChannels(all.data(), all.size(), percent);
        for (int ch = 0; ch < 256; ++ch)
            ASSERT_EQ(all[ch], RedOf(ShiftColor(RGBColor(ch, 0, 0), percent)))
                << ch << " by " << percent;
    }
}

// Every width takes the whole-block path, the tail, or both.
TEST(ConvertToRGB32, MatchesQtsConversionAtEveryWidth) {
    // One output image serves all widths, so each call must also cope with a picture left from
    // another size.
    QImage out;
    for (int w : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 230, 342}) {
        QImage picture = RandomImage(w, 3, static_cast<unsigned>(w));
        ConvertToRGB32(picture, out);
        EXPECT_EQ(out, picture.convertToFormat(QImage::Format_RGB32)) << "width " << w;
    }
}

TEST(CopyImage24, PutsTheSourceAtItsPlaceAndDropsWhatFallsOutside) {
    QImage target(10, 8, QImage::Format_BGR888);
    target.fill(Qt::black);
    const QImage source = RandomImage(4, 3, 7);
    CopyImage24(target, {8, 6}, source); // only its top-left 2 x 2 lands
    EXPECT_EQ(target.copy(8, 6, 2, 2), source.copy(0, 0, 2, 2));
    // Two columns and one row fall off, so source pixel (2, 1) lands at (0, 0).
    CopyImage24(target, {-2, -1}, source);
    EXPECT_EQ(target.copy(0, 0, 2, 2), source.copy(2, 1, 2, 2));
    EXPECT_EQ(PixelAt(target, 5, 4), clBlack);
}

TEST(CopyRect24, CopiesOnlyTheRectAndOnlyWhereBothImagesHaveIt) {
    const QImage source = RandomImage(10, 8, 3);
    for (QImage::Format format : {QImage::Format_BGR888, QImage::Format_RGB32}) {
        QImage target(12, 6, format);
        target.fill(Qt::black);
        // The source ends at column 10 and the target at row 6, so only columns 7 to 9 of rows 2
        // to 5 are copied.
        CopyRect24(target, source, QRect(7, 2, 10, 10)); // ends outside both
        // Brings both target formats to one layout that PixelAt can compare with the source.
        const QImage copied = target.convertToFormat(QImage::Format_BGR888);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 12; ++x)
                EXPECT_EQ(PixelAt(copied, x, y),
                          (x >= 7 && x < 10 && y >= 2) ? PixelAt(source, x, y) : clBlack)
                    << x << "," << y << " format " << format;
    }
}

TEST(FillRect24, FillsOnlyThePartInsideTheImage) {
    QImage image(6, 5, QImage::Format_BGR888);
    image.fill(Qt::black);
    // Clipped to columns 4 and 5 of rows 3 and 4.
    FillRect24(image, QRect(4, 3, 10, 10), 0x123456);
    FillRect24(image, QRect(-3, -3, 2, 2), 0x654321); // wholly outside
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(PixelAt(image, x, y), (x >= 4 && y >= 3) ? 0x123456u : clBlack);
}

} // namespace
