#include "graphics/DirectPaint.h"

#include "RandomImage.h"

#include <QPaintEngine>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr QRgb kUntouched = 0xFF123456;

struct DirectCase {
    std::string name;
    QImage::Format target;
    std::function<void(QPainter &)> setUp;
    QRegion systemClip; // in the target; empty: none
    QRegion shows;      // where the picture must show in the target; empty: refused
    qreal targetRatio = 1, pictureRatio = 1; // device pixels to the painter's pixel
    friend void PrintTo(const DirectCase &c, std::ostream *os) { *os << c.name; }
};

class PaintDirectOnto : public testing::TestWithParam<DirectCase> {};

// The picture (6 x 5 device pixels) is put at (2, 1) in the painter's coordinates; where the
// painter maps that in the target, it shows within the system clip and nowhere else.
TEST_P(PaintDirectOnto, WritesThePictureOnlyWhereThePainterWould) {
    const DirectCase &c = GetParam();
    QImage picture = RandomImage(6, 5, 11);
    picture.setDevicePixelRatio(c.pictureRatio);
    QImage target(12, 10, c.target);
    target.setDevicePixelRatio(c.targetRatio);
    target.fill(kUntouched);
    const QImage before = target.copy();
    if (!c.systemClip.isEmpty())
        target.paintEngine()->setSystemClip(c.systemClip);
    QPoint placed;
    {
        QPainter painter(&target);
        c.setUp(painter);
        placed = painter.deviceTransform().map(QPoint(2, 1));
        EXPECT_EQ(PaintDirect(painter, {2, 1}, picture), !c.shows.isEmpty());
    }
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            const QPoint p(x, y);
            const QRgb expected = c.shows.contains(p) ? shown.pixel(p - placed) : before.pixel(p);
            ASSERT_EQ(target.pixel(p), expected) << x << "," << y;
        }
}

const auto kNothing = [](QPainter &) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintDirectOnto,
    testing::Values(
        DirectCase{"Plain", QImage::Format_RGB32, kNothing, {}, QRegion(2, 1, 6, 5)},
        DirectCase{"Premultiplied", QImage::Format_ARGB32_Premultiplied, kNothing, {},
                   QRegion(2, 1, 6, 5)},
        DirectCase{"Translated", QImage::Format_RGB32,
                   [](QPainter &p) { p.translate(5, 3); }, {}, QRegion(7, 4, 5, 5)},
        DirectCase{"SystemClip", QImage::Format_RGB32, kNothing,
                   QRegion(0, 0, 4, 3) + QRegion(6, 4, 6, 6),
                   QRegion(2, 1, 2, 2) + QRegion(6, 4, 2, 2)},
        // Refused: nothing is drawn, and the caller paints the usual way.
        DirectCase{"Scaled", QImage::Format_RGB32, [](QPainter &p) { p.scale(2, 2); }, {}, {}},
        DirectCase{"HalfPixel", QImage::Format_RGB32,
                   [](QPainter &p) { p.translate(0.5, 0); }, {}, {}},
        DirectCase{"ClippedByThePainter", QImage::Format_RGB32,
                   [](QPainter &p) { p.setClipRect(0, 0, 3, 3); }, {}, {}},
        DirectCase{"SeeThrough", QImage::Format_RGB32, [](QPainter &p) { p.setOpacity(0.5); },
                   {}, {}},
        DirectCase{"SixteenBits", QImage::Format_RGB16, kNothing, {}, {}},
        // A picture drawn at the pixels of a store of the same ratio goes in unscaled.
        DirectCase{"RatioTwo", QImage::Format_RGB32, kNothing, {}, QRegion(4, 2, 6, 5), 2, 2},
        DirectCase{"RatioTwoMovedByHalfAPixel", QImage::Format_RGB32,
                   [](QPainter &p) { p.translate(0.5, 0); }, {}, QRegion(5, 2, 6, 5), 2, 2},
        DirectCase{"RatioTwoPictureAtOne", QImage::Format_RGB32, kNothing, {}, {}, 2, 1},
        DirectCase{"PictureAtTwoOnAStoreAtOne", QImage::Format_RGB32, kNothing, {}, {}, 1, 2},
        DirectCase{"RatioOneAndAHalfBetweenPixels", QImage::Format_RGB32, kNothing, {}, {}, 1.5,
                   1.5}),
    [](const testing::TestParamInfo<DirectCase> &info) { return info.param.name; });

TEST(PaintDirect, RefusesADeviceThatIsNotAnImageAndAPictureOfAnotherFormat) {
    QImage target(4, 4, QImage::Format_RGB32);
    QPainter painter(&target);
    EXPECT_FALSE(PaintDirect(painter, {}, RandomImage(2, 2, 1).convertToFormat(QImage::Format_RGB32)));
    QPainter inactive;
    EXPECT_FALSE(PaintDirect(inactive, {}, RandomImage(2, 2, 1)));
}

} // namespace
