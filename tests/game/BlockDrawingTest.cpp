/*
 * Checks block painting and colour shifting pixel by pixel on small images. The tests draw onto
 * canvases of their own, read pixels back and compare them with colours worked out through
 * ShiftColor or taken from a plain DrawGradient. The bevel is thus held to relations between
 * pixels, not to stored pictures.
 */
#include "game/picture/BlockDrawing.h"

#include "graphics/GradientDrawing.h"
#include "graphics/Pixels.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kBase = 0x3C78B4; // red 0xB4, green 0x78, blue 0x3C

// Magenta marks what a drawing left alone; it reads back as RGBColor(255, 0, 255).
QImage Canvas(int w = 20, int h = 20) {
    QImage image(w, h, QImage::Format_BGR888);
    image.fill(Qt::magenta);
    return image;
}

TEST(DrawBlock, FlatFramedBlockHasItsBevel) {
    QImage c = Canvas();
    // The right and bottom edges are exclusive: 2, 3, 18, 19 covers columns 2 to 17 and rows 3 to
    // 18.
    DrawBlock(c, 2, 3, 18, 19, kBase, false, true, 123);
    const TColor light = ShiftColor(kBase, 50);
    const TColor dark = ShiftColor(kBase, -50);
    for (int y = 3; y < 19; ++y) {
        EXPECT_EQ(PixelAt(c, 2, y), light) << "left column, row " << y;
        EXPECT_EQ(PixelAt(c, 17, y), dark) << "right column, row " << y;
    }
    // Stops before column 17, whose top corner belongs to the dark right column. The bottom row
    // below starts at 3 for the same reason: the corner at column 2 is light.
    for (int x = 2; x < 17; ++x)
        EXPECT_EQ(PixelAt(c, x, 3), light) << "top row, column " << x;
    for (int x = 3; x < 18; ++x)
        EXPECT_EQ(PixelAt(c, x, 18), dark) << "bottom row, column " << x;
    EXPECT_EQ(PixelAt(c, 2, 18), light); // bottom-left corner
    EXPECT_EQ(PixelAt(c, 17, 3), dark);  // top-right corner
    for (int y = 4; y < 18; ++y)
        for (int x = 3; x < 17; ++x)
            ASSERT_EQ(PixelAt(c, x, y), kBase);
    // Nothing outside the block.
    EXPECT_EQ(PixelAt(c, 1, 3), RGBColor(255, 0, 255));
    EXPECT_EQ(PixelAt(c, 18, 19), RGBColor(255, 0, 255));
}

TEST(DrawBlock, FlatBlockIgnoresTheAngleAndUnframedHasNoBevel) {
    QImage a = Canvas();
    QImage b = Canvas();
    DrawBlock(a, 0, 0, 16, 16, kBase, false, false, 0);
    DrawBlock(b, 0, 0, 16, 16, kBase, false, false, 77);
    EXPECT_EQ(a, b);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(PixelAt(a, x, y), kBase);
}

TEST(DrawBlock, GradientBevelTakesItsColoursFromTheCornersDrawn) {
    for (int angle : {0, 45, 200, -150}) {
        QImage plain = Canvas();
        // The same gradient without a frame gives the reference. The left column is lightened from
        // the top-left pixel and the right column darkened from the bottom-right one, not from the
        // pixel underneath.
        DrawGradient(plain, QRect(0, 0, 16, 16), kBase, ShiftColor(kBase, -50), angle);
        QImage framed = Canvas();
        DrawBlock(framed, 0, 0, 16, 16, kBase, true, true, angle);
        EXPECT_EQ(PixelAt(framed, 0, 15), ShiftColor(PixelAt(plain, 0, 0), 50)) << angle;
        EXPECT_EQ(PixelAt(framed, 15, 0), ShiftColor(PixelAt(plain, 15, 15), -50)) << angle;
        EXPECT_EQ(PixelAt(framed, 7, 7), PixelAt(plain, 7, 7)) << angle;
    }
}

TEST(ShiftRectColors, ShiftsInsideOnlyAndIgnoresEmptyRectangles) {
    QImage image(10, 10, QImage::Format_BGR888);
    DrawGradient(image, image.rect(), clNavy, 0x12AB34, 33);
    const QImage before = image;

    // QRect counts its bottom-right corner in, so corners (5, 5) and (4, 8) give a width of 4 - 5
    // + 1 = 0.
    for (QRect empty : {QRect(QPoint(5, 5), QPoint(4, 8)), QRect(QPoint(5, 5), QPoint(8, 4)),
                        QRect(3, 3, 0, 4)}) {
        ShiftRectColors(image, empty, 50);
        EXPECT_EQ(image, before);
    }

    ShiftRectColors(image, QRect(2, 3, 4, 5), 35);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // Four columns from 2 and five rows from 3: (5, 7) is the last pixel shifted.
            bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
            TColor was = PixelAt(before, x, y);
            ASSERT_EQ(PixelAt(image, x, y), inside ? ShiftColor(was, 35) : was) << x << "," << y;
        }

    ShiftRectColors(image, QRect(-5, -5, 30, 30), -20); // reaches past every edge
    // This corner lay outside the previous rectangle, so `before` still holds the colour the shift
    // started from.
    EXPECT_EQ(PixelAt(image, 0, 0), ShiftColor(PixelAt(before, 0, 0), -20));
}

} // namespace
