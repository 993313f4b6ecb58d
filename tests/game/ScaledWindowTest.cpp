// The control in a window on a screen of ratio 2 (this program runs with QT_SCALE_FACTOR=2), as
// the program shows it: below a menu bar, in a window of its own.
#include "game/control/DravexBrikon.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage ShownAs32Bits(QImage picture) {
    picture.setDevicePixelRatio(1);
    return picture.convertToFormat(QImage::Format_RGB32);
}

class ScaledWindow : public testing::Test {
  protected:
    void SetUp() override {
        window.menuBar()->addMenu(QStringLiteral("Game"));
        kt = new TDravexBrikon(&window);
        kt->SeedRandom(7);
        kt->SetSpeed(60 * 60 * 1000);
        window.setCentralWidget(kt);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(kt->devicePixelRatioF(), 2) << "run with QT_SCALE_FACTOR=2";
        kt->NewGame();
    }

    // The control's part of the window's backing store, in device pixels.
    QImage OnScreen() {
        QPaintDevice *device = window.backingStore()->paintDevice();
        if (device == nullptr || device->devType() != QInternal::Image)
            return {};
        const QImage &store = *static_cast<QImage *>(device);
        const QPoint at = kt->mapTo(&window, QPoint(0, 0)) * 2;
        QImage part = store.copy(QRect(at, kt->size() * 2));
        part.setDevicePixelRatio(1);
        return part.convertToFormat(QImage::Format_RGB32);
    }

    QMainWindow window;
    TDravexBrikon *kt = nullptr;
};

TEST_F(ScaledWindow, ThePictureIsComposedAtTheScreensPixelsAndShownOneToOne) {
    for (int block : {16, 8, 24}) {
        kt->SetBlockSize(block);
        QCoreApplication::processEvents();
        kt->Paint();
        const QImage &picture = kt->Picture();
        EXPECT_EQ(picture.devicePixelRatio(), 2) << block;
        EXPECT_EQ(picture.size(), kt->SizeRule() * 2) << block;
        EXPECT_EQ(kt->Field().GetCell(0, 0).Image.size(), QSize(2 * block, 2 * block));
        EXPECT_EQ(OnScreen(), ShownAs32Bits(picture)) << "block " << block;
    }
}

// Qt tells each widget of a window that went to another screen with this event; the next
// paint must compose afresh, not show the picture made for the old screen.
TEST_F(ScaledWindow, AScreenChangeComposesAfresh) {
    kt->Paint();
    const int paints = kt->PaintCount();
    const QImage before = kt->Picture();
    kt->Current().X += 1; // a change that no Paint has shown yet
    QEvent screenChange(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(kt, &screenChange);
    QCoreApplication::processEvents();
    EXPECT_EQ(kt->PaintCount(), paints) << "composed by the paint event, not by Paint";
    EXPECT_NE(kt->Picture(), before);
    QImage fresh;
    kt->Compose(fresh, 2);
    EXPECT_EQ(kt->Picture(), fresh);
    EXPECT_EQ(OnScreen(), ShownAs32Bits(fresh));
}

} // namespace
