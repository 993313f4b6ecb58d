/*
 * Checks the gradient drawing against worked examples, edge directions and a slow reference. The
 * reference turns each pixel about the rectangle's centre and takes the colour from the turned x
 * alone, between the smallest and largest x of the turned corners. Most tests draw through one
 * helper into a prefilled image and compare pixels, either with that reference or with values
 * worked out by hand. The two building steps, the rotation and the colour at a position, have
 * tests of their own, since the reference is built from them.
 */
#include "graphics/GradientDrawing.h"

#include "graphics/Pixels.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The gradient computed step by step in extended precision, one RotatePoint and one
// GradientColorAt per pixel: what the drawing must match pixel for pixel.
QImage ReferenceGradient(int w, int h, TColor color1, TColor color2, int angle) {
    // The same format as Draw uses, so that the two images can be compared directly.
    QImage image(w, h, QImage::Format_BGR888);
    const TColor c1 = ColorToRGB(color1);
    const TColor c2 = ColorToRGB(color2);
    const int q = w - 1;
    const int d = h - 1;
    // Whole-number division: for 16 pixels q is 15 and the centre is 7, so the turned corners need
    // not lie evenly about it.
    const QPoint centre(q / 2, d / 2);
    const long double t = (-static_cast<long double>(angle) / 180.0L) * kPi;
    const long double s = std::sin(t);
    const long double cs = std::cos(t);
    int min = q;
    int max = 0;
    // A turned rectangle reaches furthest at its corners, so they give the ends of the run. For 16
    // x 16 at 90 degrees, in exact arithmetic, the bottom row turns to x = 7 - 8 = -1 and takes
    // Color1, and the top row to 7 + 7 = 14 and takes Color2.
    for (QPoint corner : {QPoint(0, 0), QPoint(0, d), QPoint(q, 0), QPoint(q, d)}) {
        RotatePoint(corner, centre, s, cs);
        min = std::min(min, corner.x());
        max = std::max(max, corner.x());
    }
    for (int y = 0; y <= d; ++y) {
        for (int x = 0; x <= q; ++x) {
            QPoint p(x, y);
            RotatePoint(p, centre, s, cs);
            SetPixel(image, x, y, GradientColorAt(p.x(), min, max, c1, c2));
        }
    }
    return image;
}

QImage Draw(int w, int h, TColor c1, TColor c2, int angle) {
    QImage image(w, h, QImage::Format_BGR888);
    // A pixel that the drawing leaves out stays magenta and so shows up in the comparisons.
    image.fill(Qt::magenta);
    DrawGradient(image, QRect(0, 0, w, h), c1, c2, angle);
    return image;
}

// The red channel of one row from left to right. For a run from black to a pure red it alone tells
// how far along each pixel is.
std::vector<int> Reds(const QImage &image, int y) {
    std::vector<int> reds;
    for (int x = 0; x < image.width(); ++x)
        reds.push_back(RedOf(PixelAt(image, x, y)));
    return reds;
}

TEST(GradientColorAt, RunsFromFirstToSecondAndIsBlackOutside) {
    const TColor c1 = RGBColor(10, 200, 30);
    const TColor c2 = RGBColor(250, 0, 31);
    EXPECT_EQ(GradientColorAt(-3, -3, 9, c1, c2), c1);
    EXPECT_EQ(GradientColorAt(9, -3, 9, c1, c2), c2);
    // Position 3 is 6 of 12 steps along, so half way: red 10 + 120 = 130, green 200 - 100 = 100,
    // and blue 30.5 is cut to 30.
    EXPECT_EQ(GradientColorAt(3, -3, 9, c1, c2), RGBColor(130, 100, 30));
    // Positions beyond the ends are not clamped to the nearer colour, so the caller's range must
    // take in each position it asks for.
    EXPECT_EQ(GradientColorAt(-4, -3, 9, c1, c2), clBlack);
    EXPECT_EQ(GradientColorAt(10, -3, 9, c1, c2), clBlack);
}

TEST(RotatePoint, TruncatesTowardZero) {
    // A half turn about (0, 0) of (1, 1) with sine and cosine of 45 degrees: x = 1.414.. -> 1,
    // y = 0 exactly; and (-1, 0) gives x = -0.707.. -> 0, not -1.
    const long double r = std::sqrt(0.5L);
    QPoint p(1, 1);
    RotatePoint(p, QPoint(0, 0), r, r);
    EXPECT_EQ(p, QPoint(1, 0));
    QPoint n(-1, 0);
    RotatePoint(n, QPoint(0, 0), r, r);
    EXPECT_EQ(n, QPoint(0, 0));
    // No turn about a centre away from the origin: the point comes back only if the centre is both
    // taken off and added again.
    QPoint c(7, 3);
    RotatePoint(c, QPoint(4, 2), 0.0L, 1.0L);
    EXPECT_EQ(c, QPoint(7, 3));
}

TEST(DrawGradient, WorkedExamples) {
    const TColor red200 = RGBColor(200, 0, 0);
    // Five pixels make four steps of 200 / 4 = 50. The half turn below gives the same values in
    // reverse.
    QImage zero = Draw(5, 3, clBlack, red200, 0);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(Reds(zero, y), (std::vector<int>{0, 50, 100, 150, 200}));
    QImage half = Draw(5, 1, clBlack, red200, 180);
    EXPECT_EQ(Reds(half, 0), (std::vector<int>{200, 150, 100, 50, 0}));
}

// At multiples of 90 degrees the sine and cosine carry tiny residues, and a pixel exactly on a
// whole position may move one step; so the edges are checked to within one step of the run.
struct DirectionCase {
    int angle;
    QPoint c1Edge; // a pixel on the edge that must hold Color1 (to within a step)
    QPoint c2Edge;
};

class GradientDirection : public testing::TestWithParam<DirectionCase> {};

TEST_P(GradientDirection, RunsFromColor1ToColor2) {
    const auto &c = GetParam();
    const int size = 16;
    QImage image = Draw(size, size, clBlack, RGBColor(255, 0, 0), c.angle);
    // One step of the run is 255 / 15 = 17, with one more for rounding: 18. So the Color1 edge may
    // reach red 18 and the Color2 edge must have at least 237.
    const int step = 255 / (size - 1) + 1;
    for (int i = 0; i < size; ++i) {
        // Walk along each edge: the whole edge shares the end colour.
        QPoint a = c.c1Edge.x() < 0 ? QPoint(i, c.c1Edge.y()) : QPoint(c.c1Edge.x(), i);
        QPoint b = c.c2Edge.x() < 0 ? QPoint(i, c.c2Edge.y()) : QPoint(c.c2Edge.x(), i);
        EXPECT_LE(RedOf(PixelAt(image, a.x(), a.y())), step) << "Color1 edge at " << i;
        EXPECT_GE(RedOf(PixelAt(image, b.x(), b.y())), 255 - step) << "Color2 edge at " << i;
    }
}

// x < 0 in a point means "the whole row y"; otherwise "the whole column x".
INSTANTIATE_TEST_SUITE_P(
    Angles, GradientDirection,
    testing::Values(DirectionCase{0, {0, 0}, {15, 0}}, DirectionCase{180, {15, 0}, {0, 0}},
                    DirectionCase{90, {-1, 15}, {-1, 0}}, DirectionCase{-90, {-1, 0}, {-1, 15}},
                    DirectionCase{360, {0, 0}, {15, 0}}, DirectionCase{-270, {-1, 15}, {-1, 0}}));

// At angle 0 the sine is exactly 0 and the cosine exactly 1, so no residue can move a pixel and
// the end colours are compared without a tolerance.
TEST(DrawGradient, AngleZeroIsExactAtBothEnds) {
    QImage image = Draw(16, 16, RGBColor(1, 2, 3), RGBColor(201, 102, 53), 0);
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(PixelAt(image, 0, y), RGBColor(1, 2, 3));
        EXPECT_EQ(PixelAt(image, 15, y), RGBColor(201, 102, 53));
    }
}

// One end is given as the system colour and the other as its resolved value, so they are equal
// only once both are resolved. The angles include one of more than two full turns.
TEST(DrawGradient, EqualColoursFillFlatWhateverTheAngle) {
    const TColor text = ColorToRGB(clWindowText);
    for (int angle : {0, 37, -150, 1000}) {
        QImage image = Draw(9, 7, clWindowText, text, angle);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                ASSERT_EQ(PixelAt(image, x, y), text) << angle;
    }
}

TEST(DrawGradient, RectanglesWithoutDirectionFillWithColor1) {
    // Every pixel of these lies at the same position along the run.
    struct Case {
        QSize size;
        int angle;
    };
    // A single pixel has no extent at any angle, and a single column has none along a horizontal
    // run. The range is then empty, with no length to divide by, and Color1 is expected.
    for (Case c : {Case{{1, 1}, 37}, Case{{1, 1}, 90}, Case{{1, 5}, 0}, Case{{1, 5}, 180}}) {
        QImage image = Draw(c.size.width(), c.size.height(), clNavy, clWhite, c.angle);
        for (int y = 0; y < c.size.height(); ++y)
            EXPECT_EQ(PixelAt(image, 0, y), clNavy) << c.size.height() << " high at " << c.angle;
    }
}

TEST(DrawGradient, MatchesTheExtendedPrecisionStepsPixelForPixel) {
    // A fixed seed gives the same angles and colours on each run, so a failure can be repeated.
    std::mt19937 rng(20261215);
    std::vector<int> angles = {0, 45, 90, 135, 180, 225, 270, 315, 360, -90, -150, -180, -450, 720};
    for (int i = 0; i < 40; ++i)
        angles.push_back(static_cast<int>(rng() % 1441) - 720);
    const std::vector<QSize> sizes = {{3, 3},   {4, 7},  {8, 8},    {16, 16},
                                      {24, 24}, {17, 5}, {230, 352}};
    for (QSize size : sizes) {
        for (int angle : angles) {
            if (size.width() > 100 && angle % 45 != 0 && angle != -150)
                continue; // the whole control at a few angles is enough
            // Masked to 24 bits, so the top byte is zero and the value is a plain colour, not a
            // system one.
            TColor c1 = rng() & 0xFFFFFF;
            TColor c2 = rng() & 0xFFFFFF;
            QImage drawn = Draw(size.width(), size.height(), c1, c2, angle);
            QImage expected = ReferenceGradient(size.width(), size.height(), c1, c2, angle);
            ASSERT_EQ(drawn, expected) << size.width() << "x" << size.height() << " at " << angle
                                       << " from " << std::hex << c1 << " to " << c2;
        }
    }
}

TEST(DrawGradient, DrawsOnlyItsRectangleAndClipsAtTheCanvas) {
    QImage canvas(20, 20, QImage::Format_BGR888);
    canvas.fill(Qt::green);
    // This rectangle would reach 24 on a canvas that ends at 19, and the next one covers only 0..2
    // of it. The points checked lie just outside and inside the parts that remain; a run from
    // black to white holds greys only, so green there means not drawn.
    DrawGradient(canvas, QRect(15, 15, 10, 10), clBlack, clWhite, 30);
    DrawGradient(canvas, QRect(-5, -5, 8, 8), clBlack, clWhite, 30);
    EXPECT_EQ(PixelAt(canvas, 10, 10), RGBColor(0, 255, 0));
    EXPECT_EQ(PixelAt(canvas, 14, 19), RGBColor(0, 255, 0));
    EXPECT_NE(PixelAt(canvas, 19, 19), RGBColor(0, 255, 0));
    EXPECT_NE(PixelAt(canvas, 0, 0), RGBColor(0, 255, 0));
    EXPECT_EQ(PixelAt(canvas, 3, 3), RGBColor(0, 255, 0));

    QImage placed(20, 20, QImage::Format_BGR888);
    placed.fill(Qt::green);
    DrawGradient(placed, QRect(4, 6, 9, 5), clNavy, clMaroon, -150);
    // The run is measured within the rectangle, not from the canvas corner, so the cut-out piece
    // equals a reference drawn on its own.
    EXPECT_EQ(placed.copy(4, 6, 9, 5), ReferenceGradient(9, 5, clNavy, clMaroon, -150));
}

TEST(DrawGradient, DrawsOnOtherImageFormatsToo) {
    QImage rgb(12, 10, QImage::Format_RGB32);
    // The image is not filled beforehand: the rectangle covers it whole, so the drawing must write
    // each pixel that the comparison reads.
    DrawGradient(rgb, QRect(0, 0, 12, 10), clBlack, clWhite, 20);
    EXPECT_EQ(rgb.convertToFormat(QImage::Format_BGR888),
              ReferenceGradient(12, 10, clBlack, clWhite, 20));
}

} // namespace
