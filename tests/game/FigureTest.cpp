/*
 * Checks how figures are built from masks, measured, turned and made at random. Cells are indexed
 * column first, then row, from the top left corner of a 4 by 4 matrix. The turning tests start
 * from numbered cells, so each block can be followed to its new place, while text pictures show
 * the outline alone. The random tests pass in a seeded generator, which makes every run repeat the
 * same figures.
 */
#include "game/rules/Figure.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Rows from the top, '#' filled.
std::vector<std::string> Picture(const TFigCells &cells) {
    // Strings are indexed row first and cells column first, hence the swapped indices below.
    std::vector<std::string> rows(4, "....");
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (cells[x][y].Filled)
                rows[y][x] = '#';
    return rows;
}

TFigCells Numbered(int mask) {
    TFigCells cells{};
    SetFigureMask(FigureMasks[mask], cells);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            // The cell at column 1, row 2 gets angle 12 and colour 6. Empty cells are numbered as
            // well.
            cells[x][y].Angle = 10 * x + y; // tells every cell apart
            cells[x][y].Color = static_cast<TColor>(x * 4 + y);
        }
    return cells;
}

// Pushed into the corner means touching column 0 and row 0, not filling cell (0,0): the figure
// ".#..", ".#..", "##.." passes with that cell empty.
void ExpectLiesInTheCorner(const TFigCells &cells, const std::string &what) {
    int filled = 0;
    bool inColumn0 = false;
    bool inRow0 = false;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (cells[x][y].Filled) {
                ++filled;
                inColumn0 |= x == 0;
                inRow0 |= y == 0;
            }
    EXPECT_EQ(filled, 4) << what;
    EXPECT_TRUE(inColumn0) << what;
    EXPECT_TRUE(inRow0) << what;
}

TEST(FigureMasks, MatchTheirPictures) {
    // The position in this list is the mask's number. Other tests rely on it: 0 is the bar, 1 the
    // O and 3 the L.
    const std::vector<std::vector<std::string>> pictures = {
        {"#...", "#...", "#...", "#..."}, {"##..", "##..", "....", "...."},
        {"#...", "##..", "#...", "...."}, {"#...", "#...", "##..", "...."},
        {".#..", ".#..", "##..", "...."}, {"#...", "##..", ".#..", "...."},
        {".#..", "##..", "#...", "...."},
    };
    for (int m = 0; m < 7; ++m)
        EXPECT_EQ(Picture(Numbered(m)), pictures[m]) << "mask " << m;
}

TEST(FigureExtent, IsZeroWithoutFilledCells) {
    TFigCells empty{};
    EXPECT_EQ(FigureWidth(empty), 0);
    EXPECT_EQ(FigureHeight(empty), 0);
    TFigCells i = Numbered(0);
    EXPECT_EQ(FigureWidth(i), 1);
    EXPECT_EQ(FigureHeight(i), 4);
}

TEST(RotateFigure, EveryMaskAndEveryTurnKeepsFourCellsInTheCorner) {
    for (int m = 0; m < 7; ++m) {
        TFigCells cells = Numbered(m);
        // Eight turns go round twice, so a shape that drifts away from the corner little by little
        // is caught too.
        for (int turn = 1; turn <= 8; ++turn) {
            RotateFigure(cells);
            ExpectLiesInTheCorner(cells,
                                  "mask " + std::to_string(m) + " turn " + std::to_string(turn));
        }
    }
}

// A turn is counterclockwise: the block at (x, y) goes to (y, w - 1 - x), where w is the width
// before the turn. The upright bar has w = 1, so (0, 2) goes to (2, 0); lying down it has w = 4,
// so (3, 0) goes to (0, 0).
TEST(RotateFigure, TheBarLiesDownThenStandsReversed) {
    TFigCells cells = Numbered(0);
    RotateFigure(cells);
    EXPECT_EQ(Picture(cells), (std::vector<std::string>{"####", "....", "....", "...."}));
    EXPECT_EQ(FigureWidth(cells), 4);
    EXPECT_EQ(FigureHeight(cells), 1);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(cells[x][0].Angle, x) << "no angle changes on the first turn";

    RotateFigure(cells);
    EXPECT_EQ(Picture(cells), (std::vector<std::string>{"#...", "#...", "#...", "#..."}));
    // Blocks first in rows 0..3 now stand in rows 3..0; those in rows 1..3 turned.
    EXPECT_EQ(cells[0][0].Angle, 3);
    EXPECT_EQ(cells[0][1].Angle, 2 + 90);
    EXPECT_EQ(cells[0][2].Angle, 1 + 90);
    EXPECT_EQ(cells[0][3].Angle, 0 + 90);
}

// The place after the turn decides: a block that ends with its column less than its row gains 90.
// In the L, (0,0) moves to (0,1) and gains it, while (1,2) moves to (2,0) and keeps its 12.
TEST(RotateFigure, OnlyCellsLeftOfTheDiagonalTurnTheirGradient) {
    TFigCells l = Numbered(3); // (0,0) (0,1) (0,2) (1,2)
    RotateFigure(l);
    EXPECT_EQ(Picture(l), (std::vector<std::string>{"..#.", "###.", "....", "...."}));
    EXPECT_EQ(l[0][1].Angle, 0 + 90); // the block that was at (0,0)
    EXPECT_EQ(l[1][1].Angle, 1);
    EXPECT_EQ(l[2][1].Angle, 2);
    EXPECT_EQ(l[2][0].Angle, 12);

    TFigCells o = Numbered(1);
    RotateFigure(o);
    EXPECT_EQ(Picture(o), (std::vector<std::string>{"##..", "##..", "....", "...."}));
    EXPECT_EQ(o[0][1].Angle, 0 + 90); // the block that was at (0,0)
    EXPECT_EQ(o[0][0].Angle, 10);
    EXPECT_EQ(o[1][0].Angle, 11);
    EXPECT_EQ(o[1][1].Angle, 1);
}

TEST(RotateFigure, AnglesAreNeverReduced) {
    TFigCells o = Numbered(1);
    o[0][0].Angle = 350; // ends at (0,1), left of the diagonal
    RotateFigure(o);
    // 350 + 90 stays 440 and does not wrap to 80, so code that reads an angle must accept 360 and
    // more.
    EXPECT_EQ(o[0][1].Angle, 440);
}

// Angles are left out because they do not come back: the bar's top block gains 90 on the second
// turn and still has it after the fourth.
TEST(RotateFigure, FourTurnsBringEveryBlockBackWithItsColour) {
    for (int m = 0; m < 7; ++m) {
        TFigCells start = Numbered(m);
        TFigCells cells = start;
        for (int i = 0; i < 4; ++i)
            RotateFigure(cells);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                if (start[x][y].Filled) {
                    EXPECT_TRUE(cells[x][y].Filled) << m;
                    EXPECT_EQ(cells[x][y].Color, start[x][y].Color) << m;
                }
    }
}

// The bounds are inclusive and apply to each of the red, green and blue channels of the base
// colour.
struct ColorSetCase {
    TFigColorSet set;
    int low;
    int high;
};

class MakeFigureColours : public testing::TestWithParam<ColorSetCase> {};

// The brightest of the four shades is the base colour; the others are it darkened by 15, 30
// and 45 per cent, each on four cells of the matrix.
TEST_P(MakeFigureColours, BaseInRangeAndRowShadesDarker) {
    const ColorSetCase &c = GetParam();
    TRandom random(7);
    for (int n = 0; n < 300; ++n) {
        TFigCells cells{};
        MakeFigure(c.set, cells, random);
        ExpectLiesInTheCorner(cells, "figure " + std::to_string(n));
        // A multiset keeps repeats, which the search below counts. All sixteen cells go in, so
        // empty cells must be coloured too.
        std::multiset<TColor> colours;
        for (const auto &column : cells)
            for (const TFigCell &cell : column) {
                colours.insert(cell.Color);
                EXPECT_GE(cell.Angle, 0);
                // A starting angle below 360 plus at most 90 for each of three turns stays below
                // 630.
                EXPECT_LT(cell.Angle, 360 + 3 * 90);
            }
        TColor base = 0;
        for (TColor col : colours)
            if (colours.count(ShiftColor(col, -15)) && colours.count(ShiftColor(col, -30)) &&
                colours.count(ShiftColor(col, -45)) && colours.count(col) == 4)
                base = col;
        for (int ch : {RedOf(base), GreenOf(base), BlueOf(base)}) {
            EXPECT_GE(ch, c.low);
            EXPECT_LE(ch, c.high);
        }
        // If no colour qualified, base is still 0, which the range starting at 0 would accept.
        // This count still demands its darkest shade on exactly four cells.
        EXPECT_EQ(colours.count(ShiftColor(base, -45)), 4u);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, MakeFigureColours,
                         testing::Values(ColorSetCase{fcsBrighter, 205, 254},
                                         ColorSetCase{fcsBright, 155, 254},
                                         ColorSetCase{fcsDark, 55, 254},
                                         ColorSetCase{fcsFullyRandom, 0, 254}));

// Equal seeds must give equal figures twenty times in a row, so nothing outside the generator may
// influence a figure.
TEST(MakeFigure, TheGeneratorAloneDecidesTheShape) {
    TRandom a(42), b(42);
    for (int n = 0; n < 20; ++n) {
        TFigCells x{}, y{};
        MakeFigure(fcsDark, x, a);
        MakeFigure(fcsDark, y, b);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                EXPECT_EQ(x[i][j].Filled, y[i][j].Filled);
                EXPECT_EQ(x[i][j].Color, y[i][j].Color);
                EXPECT_EQ(x[i][j].Angle, y[i][j].Angle);
            }
    }
}

// The seed whose generator gives `wanted` as its `n`th result: SplitMix64 run backwards.
std::uint64_t SeedGiving(std::uint64_t wanted, int n) {
    // Undoes y = x ^ (x >> k). The top k bits of y are already those of x, and each pass puts k
    // more right. For k = 31 the three passes are more than enough for 64 bits.
    auto unshift = [](std::uint64_t y, int k) {
        std::uint64_t x = y;
        for (int i = 0; i < 64 / k + 1; ++i)
            x = y ^ (x >> k);
        return x;
    };
    // Finds the inverse modulo 2^64 of an odd number by Newton's method. Starting from m itself
    // gives three right bits, and each step doubles them: 6, 12, 24, 48, 96. Unsigned wrapping is
    // part of the method.
    auto inverse = [](std::uint64_t m) {
        std::uint64_t inv = m;
        for (int i = 0; i < 6; ++i)
            inv *= 2 - m * inv;
        return inv;
    };
    // The steps of the output mix are undone from last to first, so the order of shifts and
    // constants matters.
    std::uint64_t z = unshift(wanted, 31) * inverse(0x94D049BB133111EBull);
    z = unshift(z, 27) * inverse(0xBF58476D1CE4E5B9ull);
    // The generator adds this constant to its state before each result, so the nth result comes
    // from the seed plus n times it.
    return unshift(z, 30) - static_cast<std::uint64_t>(n) * 0x9E3779B97F4A7C15ull;
}

// A colour set chosen during a game must not choose the shapes that follow: every set takes as
// many results for a shape, even where a plain draw below 50 would keep a result that one below
// 100 draws again (the first channel's result here).
TEST(MakeFigure, TakesAsManyResultsInEveryColourSet) {
    const std::uint64_t seed = SeedGiving(50ull << 32 | 0x1234, 2);
    TRandom check(seed);
    check.Next64();
    // Confirms that the planted second result has 50 in its upper half; otherwise the test could
    // pass without reaching the case it is for.
    ASSERT_EQ(check.Next64() >> 32, 50u);
    std::set<std::uint64_t> after;
    for (TFigColorSet set : {fcsBrighter, fcsBright, fcsDark, fcsFullyRandom}) {
        TRandom random(seed);
        TFigCells cells{};
        MakeFigure(set, cells, random);
        // The next result shows how far the generator has moved. If one set took an extra draw, a
        // second value would appear here.
        after.insert(random.Next64());
    }
    EXPECT_EQ(after.size(), 1u);
}

TEST(MakeFigure, MakesEveryLayout) {
    TRandom random(1);
    std::set<std::vector<std::string>> seen;
    for (int n = 0; n < 2000; ++n) {
        TFigCells cells{};
        MakeFigure(fcsBright, cells, random);
        seen.insert(Picture(cells));
    }
    // The bar, S and Z have two layouts each, the O one, and the T, L and J four each: 6 + 1 + 12
    // = 19.
    EXPECT_EQ(seen.size(), 19u); // the seven shapes in all their distinct turns
}

} // namespace
