// The landing shadow and the shapes' marks: where the shadow goes, and both on the composed
// picture at every block size, at ratio 1 and 2, on light and dark backgrounds.
#include "GameFixture.h"

#include "game/picture/LandingShadow.h"
#include "game/picture/ShapeMarks.h"
#include "graphics/PixelRatio.h"
#include "graphics/Pixels.h"

#include <QCoreApplication>

#include <cstdlib>
#include <ostream>
#include <set>

namespace {

// One drop to try: where the shape starts and the row it should land on. Rows count from the top,
// and landingY is the row of the shape's top cells. On the empty board the two-row O stops at 20
// and the four-row bar at 18, so both end above row 22, the board's floor.
struct LandingCase {
    const char *name;
    std::vector<std::string> board; // the bottom rows
    int mask, turns, x, y;
    int landingY;
};

class LandingRow : public GameFixture, public testing::WithParamInterface<LandingCase> {};

TEST_P(LandingRow, IsWhereTheShapeStopsWhenDroppedAndMovesNothing) {
    const LandingCase &c = GetParam();
    StartGame();
    LayBoard(c.board);
    PlaceShape(c.mask, c.turns, c.x, c.y);
    EXPECT_EQ(kt->Rules().LandingY(), c.landingY);
    // Asking for the landing row must leave the falling shape where it was placed.
    EXPECT_EQ(kt->Current().Y, c.y);
}

// The last string of a board is the bottom row, so three strings fill rows 19 to 21. In
// OnTheHighestBlockBelowIt the O covers columns 4 and 5; column 4 has a block in row 19 and column
// 5 only in row 20. The higher one stops it, leaving the O in rows 17 and 18.
INSTANTIATE_TEST_SUITE_P(
    Cases, LandingRow,
    testing::Values(
        LandingCase{"EmptyBoardTheBottom", {}, 1, 0, 4, 0, 20},
        // An upright I: four rows high.
        LandingCase{"TallShapeOnTheBottom", {}, 0, 0, 0, 3, 18},
        LandingCase{
            "OnTheHighestBlockBelowIt", {"....#.....", ".....#....", "##########"}, 1, 0, 4, 0, 17},
        // The hole under the top block is never reached.
        LandingCase{"NotIntoAHoleUnderAnOverhang",
                    {".....#....", "..........", "#########."},
                    1,
                    0,
                    4,
                    2,
                    17},
        LandingCase{"RestingAlreadyItsOwnRow", {"....##...."}, 1, 0, 4, 19, 19},
        // A shape beside a column it does not touch falls past it.
        LandingCase{
            "PastAColumnBesideIt", {"###.......", "###.......", "###......."}, 0, 0, 3, 0, 18}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ShapeMarkPictures, EachShapeHasItsOwnMark) {
    std::set<std::string> marks;
    for (int kind = 0; kind < kShapeKinds; ++kind) {
        std::string mark;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                mark += MarkSquare(kind, x, y) ? '#' : '.';
        // A single blank mark would still be a distinct string, so the count of the set below
        // would not catch it.
        EXPECT_NE(mark, std::string(16, '.')) << "shape " << kind;
        marks.insert(mark);
    }
    EXPECT_EQ(marks.size(), static_cast<std::size_t>(kShapeKinds));
}

// The weights add up to 1000, so the result stays on the channels' own scale: white gives 255 and
// black 0.
int Luma(TColor c) {
    return (299 * RedOf(c) + 587 * GreenOf(c) + 114 * BlueOf(c)) / 1000;
}

struct PictureCase {
    int blockSize;
    qreal ratio;
    TColor background1, background2;
};

// GoogleTest prints a failing case's parameter through this operator; without it the struct would
// show up as raw bytes.
std::ostream &operator<<(std::ostream &out, const PictureCase &c) {
    return out << "block " << c.blockSize << " at ratio " << c.ratio << " on " << std::hex
               << c.background1;
}

class AidsOnThePicture : public GameFixture, public testing::WithParamInterface<PictureCase> {
  protected:
    // An O falling at column 4 that lands on the bottom row's neighbours' level: the cells
    // beside where it lands are settled blocks, one of them of a known shape.
    void SetUp() override {
        const PictureCase &c = GetParam();
        kt->SetBlockSize(c.blockSize);
        kt->Background()->SetColor1(c.background1);
        kt->Background()->SetColor2(c.background2);
        window.show();
        QCoreApplication::processEvents();
        StartGame();
        LayBoard({"##........", "###....###"});
        // The laid bottom row leaves columns 3 to 6 open. This block fills column 6, directly
        // right of the O's landing place, and its last value gives it a known shape, unlike the
        // blocks laid from strings.
        kt->Board().PutBlock(6, kt->Height() - 1, {true, 0x30C0E0, 40, 3});
        PlaceShape(1, 0, 4, 2);
        // The kind goes on all sixteen cells, empty ones too, so that the marks can be compared
        // with MarkSquare for kind 1.
        for (auto &column : kt->Current().Cells)
            for (TFigCell &cell : column)
                cell.Kind = 1;
        cell = DeviceBlockSize(c.blockSize, c.ratio);
    }

    QImage Composed() {
        QImage picture;
        kt->Compose(picture, GetParam().ratio);
        // This changes no pixels; it only makes the image's logical size equal its size in device
        // pixels, the unit used by the tests.
        picture.setDevicePixelRatio(1);
        return picture;
    }

    // Board cells to device pixels. The board starts at the picture's top left corner, so no
    // offset is added.
    QRect Cells(int col, int row, int columns, int rows) const {
        return {col * cell, row * cell, columns * cell, rows * cell};
    }

    int cell = 0;
};

TEST_P(AidsOnThePicture, ShadowOutlinesTheLandingCellsInContrastAndNothingElse) {
    const QImage off = Composed();
    kt->SetLandingShadow(true);
    const QImage on = Composed();
    ASSERT_EQ(on.size(), off.size());
    const int landing = kt->Rules().LandingY();
    // Pins the landing row first, so that a wrong row fails here and not as a long hunt through
    // pixels.
    ASSERT_EQ(landing, kt->Height() - 2);
    const QRect shadow = Cells(4, landing, 2, 2);
    const int line = OutlineWidth(cell);
    // What remains between shadow and inside is a frame of the line's width around all four cells
    // together. With a cell of 16 and a line of 2, a 32 pixel square leaves 28 inside.
    const QRect inside = shadow.adjusted(line, line, -line, -line);
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x) {
            const TColor was = PixelAt(off, x, y), is = PixelAt(on, x, y);
            if (!shadow.contains(x, y) || inside.contains(x, y)) {
                ASSERT_EQ(is, was) << "changed at " << x << "," << y;
                continue;
            }
            // The expected colour comes from the same pixel without the shadow, so the line has to
            // follow a background that changes from pixel to pixel.
            ASSERT_EQ(is, ContrastingColor(was)) << "at " << x << "," << y;
            ASSERT_GE(std::abs(Luma(is) - Luma(was)), 96) << "faint at " << x << "," << y;
        }
}

// The O is placed on its landing row already, so the shadow falls on the very cells the shape
// fills and must not show at all.
TEST_P(AidsOnThePicture, ShadowUnderTheShapeOnceTheyMeet) {
    PlaceShape(1, 0, 4, kt->Height() - 2);
    const QImage off = Composed();
    kt->SetLandingShadow(true);
    EXPECT_EQ(Composed(), off);
}

TEST_P(AidsOnThePicture, MarksOnFallingSettledAndNextBlocksAndGoneWhenOff) {
    const QImage off = Composed();
    kt->SetShapeMarks(true);
    const QImage on = Composed();
    // A mark is four units wide and high, half the block. A cell of 24 gives a unit of 3, a mark
    // of 12 and a margin of 6 on each side. Cells below 8 would make the unit 0 and the divisions
    // below invalid.
    const int unit = cell / 8;
    // Each block of the falling O carries the O's mark, in the block's middle.
    for (int bx = 4; bx < 6; ++bx)
        for (int by = 2; by < 4; ++by) {
            const QRect block = Cells(bx, by, 1, 1);
            const QPoint at =
                block.topLeft() + QPoint((cell - 4 * unit) / 2, (cell - 4 * unit) / 2);
            // One ink serves the whole block, taken from its middle pixel before marking, even
            // where the block's own colours vary.
            const TColor ink =
                ContrastingColor(PixelAt(off, block.center().x(), block.center().y()));
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x) {
                    // The lower bounds must be tested before dividing: integer division rounds
                    // towards zero, so a pixel just left of the mark would count as its column 0.
                    // Beyond the right edge MarkSquare is asked about columns 4 and up.
                    const bool marked = x >= at.x() && y >= at.y() &&
                                        MarkSquare(1, (x - at.x()) / unit, (y - at.y()) / unit);
                    ASSERT_EQ(PixelAt(on, x, y), marked ? ink : PixelAt(off, x, y))
                        << "block " << bx << "," << by << " at " << x << "," << y;
                }
        }
    // A settled block of a known shape is marked; one of no known shape is not.
    EXPECT_NE(on.copy(Cells(6, kt->Height() - 1, 1, 1)),
              off.copy(Cells(6, kt->Height() - 1, 1, 1)));
    EXPECT_EQ(on.copy(Cells(7, kt->Height() - 1, 1, 1)),
              off.copy(Cells(7, kt->Height() - 1, 1, 1)));
    // The next shape's panel shows them too.
    const QRect panel(kt->Width() * cell + DeviceLineWidth(GetParam().ratio), 0,
                      on.width() - kt->Width() * cell - DeviceLineWidth(GetParam().ratio),
                      on.height());
    // Only a difference is asked for, since the test does not set which shape comes next. The
    // panel begins after the board and its dividing line.
    EXPECT_NE(on.copy(panel), off.copy(panel));

    kt->SetShapeMarks(false);
    // Compares the whole picture, so a mark left behind anywhere would fail.
    EXPECT_EQ(Composed(), off);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AidsOnThePicture,
    testing::Values(PictureCase{8, 1, clBlack, 0x464646}, PictureCase{16, 1, clMaroon, 0x000040},
                    PictureCase{24, 1, 0xF0F0F0, 0xB0B0B0}, PictureCase{8, 2, clNavy, 0x4F0000},
                    PictureCase{16, 2, 0xE0FFFF, 0x80C0C0}, PictureCase{24, 2, clGreen, 0x004000}));

} // namespace
