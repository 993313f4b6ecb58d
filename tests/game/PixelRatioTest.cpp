// The picture composed at a screen's own pixels, called with the ratio directly: the screen of
// these tests has ratio 1.
#include "GameFixture.h"

#include "game/picture/BlockDrawing.h"
#include "graphics/PixelRatio.h"
#include "graphics/Pixels.h"

#include <QCoreApplication>

#include <cmath>
#include <ostream>

namespace {

// The part of a composed picture at `at`, in device pixels, as a plain image.
QImage DevicePart(const QImage &picture, QPoint at, QSize size) {
    // The rectangle counts device pixels whatever the picture's ratio, but the copy takes that
    // ratio over, so it is reset.
    QImage part = picture.copy(QRect(at, size));
    part.setDevicePixelRatio(1);
    return part;
}

// Takes the image by value: resetting the ratio detaches this copy and leaves the caller's picture
// as it was.
QImage PlainPicture(QImage picture) {
    picture.setDevicePixelRatio(1);
    return picture;
}

// 2 x 2 squares of `rect` whose four pixels are not all alike; an image enlarged twice by
// copying each pixel has none.
int UnevenSquares(const QImage &image, const QRect &rect) {
    int n = 0;
    // Squares are counted from the rectangle's corner, so it has to start at even coordinates to
    // line up with doubled pixels. An odd last row or column is left out.
    for (int y = rect.top(); y + 1 <= rect.bottom(); y += 2)
        for (int x = rect.left(); x + 1 <= rect.right(); x += 2) {
            const TColor c = PixelAt(image, x, y);
            n += PixelAt(image, x + 1, y) != c || PixelAt(image, x, y + 1) != c ||
                 PixelAt(image, x + 1, y + 1) != c;
        }
    return n;
}

// The rightmost column of `rect` where `picture` differs from `background`; -1 if none.
int RightmostChange(const QImage &picture, const QImage &background, const QRect &rect) {
    // Searches from the right, so the first column with a difference is the answer.
    for (int x = rect.right(); x >= rect.left(); --x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (PixelAt(picture, x, y) != PixelAt(background, x, y))
                return x;
    return -1;
}

class AtPixelRatio : public GameFixture {
  protected:
    // A running game with settled blocks and a falling shape of width 2 at column 4.
    void ShowGame(int blockSize) {
        kt->SetBlockSize(blockSize);
        window.show();
        QCoreApplication::processEvents();
        // The game starts before the board and shape are laid out, so that they replace what the
        // new game brought.
        StartGame();
        LayBoard({"#.#......."});
        PlaceShape(5, 0, 4, 3);
    }

    // The block a cell should show at `size` device pixels, with a frame `frame` device pixels
    // wide. Drawing it directly at that size tells a finely drawn block from an enlarged one.
    QImage DrawnBlock(const TFigCell &cell, int size, int frame) const {
        QImage image(size, size, QImage::Format_BGR888);
        DrawBlock(image, 0, 0, size, size, cell.Color, kt->Gradient(), kt->FramedBlock(),
                  cell.Angle, frame);
        return image;
    }
};

struct RatioCase {
    qreal ratio;
    int blockSize;
    friend void PrintTo(const RatioCase &c, std::ostream *os) {
        *os << "ratio " << c.ratio << ", block " << c.blockSize;
    }
};

class WholeBlocks : public AtPixelRatio, public testing::WithParamInterface<RatioCase> {};

TEST_P(WholeBlocks, EveryPartStandsAtWholeDevicePixels) {
    const auto [ratio, b] = GetParam();
    ShowGame(b);
    QImage picture;
    kt->Compose(picture, ratio);

    // For example, a block of 16 at ratio 1.25 is 20 device pixels. The picture is then ceil(230 *
    // 1.25) = 288 wide and 22 * 20 = 440 high.
    const int d = static_cast<int>(b * ratio);
    ASSERT_EQ(d, b * ratio) << "a block is a whole number of device pixels";
    // The width of one line at this ratio, used both for the separator and for the frames of the
    // blocks.
    const int line = DeviceLineWidth(ratio);
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.size(), QSize(static_cast<int>(std::ceil((14 * b + 6) * ratio)), 22 * d));

    const TFieldCell &settled = kt->Field().GetCell(2, 21);
    ASSERT_EQ(settled.Image.size(), QSize(d, d));
    EXPECT_EQ(DevicePart(picture, {2 * d, 21 * d}, {d, d}), settled.Image);
    EXPECT_EQ(DevicePart(picture, {4 * d, 3 * d}, {d, d}),
              DrawnBlock(kt->Current().Cells[0][0], d, line))
        << "the falling shape's block is drawn at the device size, not enlarged";

    // Compose() leaves the background at the size of its last picture, so both can be read at the
    // same device coordinates.
    const QImage &bg = kt->BackgroundImage();
    ASSERT_EQ(bg.size(), picture.size());
    // These heights miss the falling shape, which starts at row 3, and the settled blocks of the
    // bottom row stand in columns 0 and 2, outside the columns sampled here.
    for (int y : {0, 10 * d, picture.height() - 1}) {
        EXPECT_EQ(PixelAt(picture, 4 * d - 1, y), PixelAt(bg, 4 * d - 1, y)) << "band, y " << y;
        EXPECT_EQ(PixelAt(picture, 4 * d, y), ShiftColor(PixelAt(bg, 4 * d, y), 3));
        EXPECT_EQ(PixelAt(picture, 6 * d - 1, y), ShiftColor(PixelAt(bg, 6 * d - 1, y), 3));
        EXPECT_EQ(PixelAt(picture, 6 * d, y), PixelAt(bg, 6 * d, y));
        for (int x = 10 * d; x < 10 * d + line; ++x)
            ASSERT_EQ(PixelAt(picture, x, y), clGray) << "separator at " << x << "," << y;
        EXPECT_NE(PixelAt(picture, 10 * d + line, y), clGray) << "separator one line wide";
    }

    // Offsets need not come out whole: at 1.25 the 18 pixels are 22.5. They are therefore
    // converted once, for the corner, and the cells follow in steps of d.
    const QPoint panel(10 * d + DevicePixels(3, ratio), DevicePixels(18, ratio));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const TFigCell &cell = kt->Next().Cells[i][j];
            if (cell.Filled) {
                EXPECT_EQ(DevicePart(picture, panel + QPoint(i * d, j * d), {d, d}),
                          DrawnBlock(cell, d, line))
                    << "next shape cell " << i << "," << j;
            }
        }
}

// The sizes are multiples of 8 and the ratios multiples of a quarter, so each product is whole, as
// the test requires: 8 * 1.75 = 14.
INSTANTIATE_TEST_SUITE_P(
    RatiosAndSizes, WholeBlocks,
    testing::Values(RatioCase{1, 16}, RatioCase{1.25, 8}, RatioCase{1.25, 16},
                    RatioCase{1.25, 24}, RatioCase{1.5, 8}, RatioCase{1.5, 16},
                    RatioCase{1.5, 24}, RatioCase{1.75, 8}, RatioCase{1.75, 16},
                    RatioCase{1.75, 24}, RatioCase{2, 8}, RatioCase{2, 16}, RatioCase{2, 24},
                    RatioCase{3, 8}, RatioCase{3, 16}, RatioCase{3, 24}),
    [](const testing::TestParamInfo<RatioCase> &info) {
        // Test names may not contain a dot, so the ratio is written in hundredths: 1.25 with block
        // 16 gives "Ratio125Block16".
        return "Ratio" + std::to_string(static_cast<int>(info.param.ratio * 100)) + "Block" +
               std::to_string(info.param.blockSize);
    });

TEST_F(AtPixelRatio, AtRatioTwoTextsAndGradientsAreFinerThanThePictureEnlarged) {
    ShowGame(16);
    kt->Pause(); // the message too
    kt->SetHighlightPath(false); // only the texts differ from the background at the top
    QImage one, two;
    kt->Compose(one, 1);
    // Measured before the second Compose(), which replaces the background image with one of twice
    // the size.
    const int scoreEnd = RightmostChange(one, kt->BackgroundImage(), {0, 0, 150, 18});
    kt->Compose(two, 2);
    EXPECT_NEAR(RightmostChange(two, kt->BackgroundImage(), {0, 0, 300, 36}), 2 * scoreEnd, 4)
        << "the score line is as long as at ratio 1";
    ASSERT_EQ(two.size(), one.size() * 2);
    // The fast transformation copies the nearest pixel, so each source pixel becomes a 2 x 2
    // square of one colour. The assert below confirms that the measure reads 0 for mere
    // enlargement.
    const QImage enlarged = PlainPicture(one).scaled(two.size(), Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation);
    ASSERT_EQ(UnevenSquares(enlarged, enlarged.rect()), 0);

    // Areas known at ratio 1, doubled. The block is the falling shape's first cell, at column 4
    // and row 3: (64, 48) becomes (128, 96), 32 pixels wide.
    const QRect score(0, 0, 2 * 100, 2 * 18), message(0, 2 * 176, 2 * 230, 2 * 20);
    const QRect label(2 * 163, 0, 2 * 67, 2 * 18), block(2 * 64, 2 * 48, 32, 32);
    for (const QRect &area : {score, message, label, block})
        EXPECT_GT(UnevenSquares(two, area), 20) << "area at " << area.x() << "," << area.y();
}

TEST_F(AtPixelRatio, BackAtRatioOneThePictureIsAsBefore) {
    ShowGame(16);
    kt->Paint();
    const QImage before = kt->Picture();
    QImage two;
    // Also redraws the settled blocks' own images at 32 pixels, so the next paint has to make them
    // 16 again and not reuse them.
    kt->Compose(two, 2);
    EXPECT_EQ(kt->Field().GetCell(0, 21).Image.size(), QSize(32, 32));
    kt->Paint(); // at this screen's ratio, 1
    EXPECT_EQ(kt->Picture().devicePixelRatio(), 1);
    EXPECT_EQ(kt->Picture(), before);
    EXPECT_EQ(kt->Field().GetCell(0, 21).Image.size(), QSize(16, 16));
}

// A block of 10 at 1.25 would be 12.5 device pixels: it is 12, so that the board stays inside
// the picture, which covers the control's 182.5 x 275 with 183 x 275.
TEST_F(AtPixelRatio, AFractionalBlockIsRoundedDownAndTheBoardStaysInside) {
    kt->SetBlockSize(10);
    window.show();
    QCoreApplication::processEvents();
    StartGame();
    LayBoard({"#########."});
    QImage picture;
    kt->Compose(picture, 1.25);
    EXPECT_EQ(picture.size(), QSize(183, 275));
    const TFieldCell &cell = kt->Field().GetCell(0, 21);
    ASSERT_EQ(cell.Image.size(), QSize(12, 12));
    EXPECT_EQ(DevicePart(picture, {0, 21 * 12}, {12, 12}), cell.Image);
    // The last settled block, column 8, starts at 96; steps of 12.5 would put it at 100, so a
    // rounding that adds up along the row would show here.
    EXPECT_EQ(DevicePart(picture, {8 * 12, 21 * 12}, {12, 12}),
              kt->Field().GetCell(8, 21).Image);
    // The board's 22 rows of 12 end at 264, which leaves 11 rows of the 275 to the background.
    EXPECT_EQ(PixelAt(picture, 0, 22 * 12), PixelAt(kt->BackgroundImage(), 0, 22 * 12))
        << "below the board the background shows";
    // The separator follows the rounded blocks: 10 * 12 = 120, not 100 * 1.25 = 125.
    EXPECT_EQ(PixelAt(picture, 120, 100), clGray) << "the separator right of 10 blocks of 12";
}

} // namespace
