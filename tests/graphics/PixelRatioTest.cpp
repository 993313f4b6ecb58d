/*
 * Pins how logical lengths, sizes, ratios and fonts turn into device pixels. One table runs the
 * same length through the position, block and line rules, which round differently, and the later
 * tests cover whole pictures, the limits of a ratio and fonts.
 */
#include "graphics/PixelRatio.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct LengthCase {
    int logical;
    qreal ratio;
    // At 3 x 1.5 = 4.5 the position rounds up to 5 and the block down to 4; blocks and lines never
    // fall below 1 here, while a position may be 0.
    int position, block, line; // DevicePixels, DeviceBlockSize, DeviceLineWidth
};

// Products such as 45 x 1.4 come out a hair below the whole number in floating point.
TEST(PixelRatio, LengthsRoundAsTheirUseNeeds) {
    const LengthCase cases[] = {
        {16, 1, 16, 16, 1},   {16, 1.25, 20, 20, 1}, {3, 1.5, 5, 4, 2},   {18, 1.25, 23, 22, 1},
        {24, 1.75, 42, 42, 2}, {10, 1.25, 13, 12, 1}, {10, 1.1, 11, 11, 1}, {30, 1.1, 33, 33, 1},
        {45, 1.4, 63, 63, 1}, {8, 3, 24, 24, 3},    {4, 0.25, 1, 1, 1},    {1, 0.25, 0, 1, 1},
    };
    for (const LengthCase &c : cases) {
        EXPECT_EQ(DevicePixels(c.logical, c.ratio), c.position) << c.logical << " at " << c.ratio;
        EXPECT_EQ(DeviceBlockSize(c.logical, c.ratio), c.block) << c.logical << " at " << c.ratio;
        EXPECT_EQ(DeviceLineWidth(c.ratio), c.line) << c.ratio;
    }
}

TEST(PixelRatio, ThePictureCoversEveryDevicePixelOfTheControl) {
    EXPECT_EQ(DeviceSize({230, 352}, 1), QSize(230, 352));
    // 230 x 1.25 = 287.5 goes up to 288, so no edge pixel is left bare.
    EXPECT_EQ(DeviceSize({230, 352}, 1.25), QSize(288, 440));
    EXPECT_EQ(DeviceSize({230, 352}, 1.1), QSize(253, 388)); // 253.00000000000003 and 387.2
    EXPECT_EQ(DeviceSize({342, 528}, 3), QSize(1026, 1584));
}

TEST(PixelRatio, AScreensRatioIsHeldToSaneSizes) {
    EXPECT_EQ(PictureRatio(2), 2);
    EXPECT_EQ(PictureRatio(1.25), 1.25);
    EXPECT_EQ(PictureRatio(100), 8);
    EXPECT_EQ(PictureRatio(0.01), 0.25);
    // NaN fails every comparison, so limits alone would not catch it.
    for (qreal bad : {0.0, -2.0, std::numeric_limits<qreal>::quiet_NaN()})
        EXPECT_EQ(PictureRatio(bad), 1) << bad;
}

TEST(PixelRatio, TheFontGrowsWithTheRatio) {
    QFont pixels("Sans");
    pixels.setPixelSize(11);
    EXPECT_EQ(DeviceFont(pixels, 1), pixels);
    EXPECT_EQ(DeviceFont(pixels, 2).pixelSize(), 22);
    // 11 x 1.25 = 13.75, rounded to 14.
    EXPECT_EQ(DeviceFont(pixels, 1.25).pixelSize(), 14);
    QFont points("Sans", 10);
    EXPECT_DOUBLE_EQ(DeviceFont(points, 1.5).pointSizeF(), 15);
}

} // namespace
