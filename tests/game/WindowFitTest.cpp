// The control where it lives: inside a window that is set up while hidden and then shown, as the
// program does with its stored settings, and inside a layout that must follow its size.
#include "game/control/DravexBrikon.h"

#include <QMainWindow>
#include <QScreen>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct HiddenChange {
    std::string name;
    // Runs on the control while its window is still hidden, so the new size has to be in force
    // once the window is first shown.
    std::function<void(TDravexBrikon &)> apply;
};

// Each case changes the control's size before its window is first shown. The picture on screen
// must then be one made for the new size.
class SetWhileHidden : public testing::TestWithParam<HiddenChange> {};

TEST_P(SetWhileHidden, ShowsAFreshlyComposedPicture) {
    QWidget window;
    auto *kt = new TDravexBrikon(&window);
    GetParam().apply(*kt);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The resize and the paint it leads to arrive as events, so they are handled here before the
    // size and the picture are read.
    QCoreApplication::processEvents();
    ASSERT_EQ(kt->size(), kt->SizeRule());
    // Kept as a QImage of its own: the Paint below composes again, and the two results are
    // compared.
    const QImage shown = kt->Picture();
    kt->Paint();
    EXPECT_EQ(shown, kt->Picture()) << "the picture on screen was composed before the resize";
    // The last pixel at the bottom right. Where the control has grown, it lies outside a picture
    // made for the smaller size, so a stale picture would show no background here.
    const QPoint corner(kt->width() - 1, kt->height() - 1);
    EXPECT_EQ(shown.pixel(corner), kt->BackgroundImage().pixel(corner)) << "no background";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SetWhileHidden,
    testing::Values(HiddenChange{"BlockSize24", [](TDravexBrikon &k) { k.SetBlockSize(24); }},
                    HiddenChange{"BlockSize8", [](TDravexBrikon &k) { k.SetBlockSize(8); }},
                    HiddenChange{"Width12", [](TDravexBrikon &k) { k.SetWidth(12); }},
                    HiddenChange{"Height30", [](TDravexBrikon &k) { k.SetHeight(30); }}),
    [](const testing::TestParamInfo<HiddenChange> &info) { return info.param.name; });

TEST(WindowFit, AWindowWithALayoutFollowsTheControlsSize) {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize ties the window to the layout's size hint, so the window can only change size
    // when the control reports a new one.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *kt = new TDravexBrikon(&window);
    layout->addWidget(kt);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The expected sizes follow 14 blocks plus 6 pixels across and 22 blocks down: for 24 that is
    // 14 * 24 + 6 = 342 and 22 * 24 = 528. The sizes go up, down and up again, and end at 16, on
    // which the width and height checks below rely.
    for (auto [block, w, h] : {std::tuple{24, 342, 528}, {8, 118, 176}, {16, 230, 352}}) {
        kt->SetBlockSize(block);
        // The layout reacts through posted events, so the size is polled for up to two seconds
        // instead of being read at once.
        QTRY_COMPARE_WITH_TIMEOUT(window.size(), QSize(w, h), 2000);
        EXPECT_EQ(kt->geometry(), QRect(0, 0, w, h)) << block;
    }
    // Two columns more than the 230 pixels above: 230 + 2 * 16 = 262. With the height set to 10
    // next, the window is 10 * 16 = 160 high and keeps this width.
    kt->SetWidth(12);
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), QSize(262, 352), 2000);
    kt->SetHeight(10);
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), QSize(262, 160), 2000);
}

TEST(WindowFit, AMainWindowWithAMenuBarFitsItsClientAreaToTheControl) {
    QMainWindow window;
    window.menuBar()->addMenu("File");
    auto *kt = new TDravexBrikon(&window);
    window.setCentralWidget(kt);
    // The constraint goes on the main window's own layout, which also holds the menu bar. The
    // window must therefore come out higher than the control by exactly the bar's height.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (auto [block, w, h] : {std::tuple{24, 342, 528}, {8, 118, 176}, {16, 230, 352}}) {
        kt->SetBlockSize(block);
        QTRY_COMPARE_WITH_TIMEOUT(kt->size(), QSize(w, h), 2000);
        const int menu = window.menuBar()->height();
        QTRY_COMPARE_WITH_TIMEOUT(window.size(), QSize(w, h + menu), 2000);
        EXPECT_EQ(kt->geometry(), QRect(0, menu, w, h)) << block;
    }
}

TEST(WindowFit, AWindowSetUpWhileHiddenOpensAtTheControlsSize) {
    QMainWindow window;
    window.menuBar()->addMenu("File");
    auto *kt = new TDravexBrikon(&window);
    window.setCentralWidget(kt);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Lays the window out at the old block size while it is hidden. The change to 24 that follows
    // must replace the size worked out here, or the window would open too small.
    window.layout()->activate();
    kt->SetBlockSize(24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE_WITH_TIMEOUT(kt->size(), QSize(342, 528), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), QSize(342, 528 + window.menuBar()->height()), 2000);
}

// What the window shows, in its backing store: the picture where the control is visible, and a
// widget that lies over the control untouched by the control's paint.
TEST(WindowFit, TheWindowShowsThePictureAroundAWidgetAboveIt) {
    QWidget window;
    window.resize(300, 420);
    auto *kt = new TDravexBrikon(&window);
    kt->move(7, 11);
    // Created after the control under the same parent, so it is stacked above it. At (40, 50) it
    // lies wholly within the control, which starts at (7, 11).
    auto *above = new QWidget(&window);
    above->setGeometry(40, 50, 30, 20);
    above->setAutoFillBackground(true);
    above->setPalette(QPalette(Qt::red));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    kt->SeedRandom(3);
    kt->SetSpeed(60 * 60 * 1000);
    kt->NewGame();
    kt->Paint();
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), window.size() * window.devicePixelRatio());
    // The loop below takes one widget pixel for one pixel of the grab, which holds only at ratio
    // 1.
    if (window.devicePixelRatio() != 1.0)
        GTEST_SKIP() << "a scaled screen";
    const QImage picture = kt->Picture().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kt->height(); ++y)
        for (int x = 0; x < kt->width(); ++x) {
            const QPoint at = kt->pos() + QPoint(x, y);
            // Both the point and the geometry are in window coordinates. The first red pixel is
            // (40, 50), which is x = 33, y = 39 in the control.
            const QRgb expected =
                above->geometry().contains(at) ? qRgb(255, 0, 0) : picture.pixel(x, y);
            ASSERT_EQ(shown.pixel(at), expected) << x << "," << y;
        }
    // Rendered into a pixmap, as a grab does, it is the same picture.
    EXPECT_EQ(kt->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
}

} // namespace
