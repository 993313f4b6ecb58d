#include "game/picture/CellPictures.h"

#include "game/picture/BlockDrawing.h"

#include <gtest/gtest.h>

namespace {

struct FakeGame : TFieldOwner {
    int BoardWidth() const override { return width; }
    int BoardHeight() const override { return height; }
    int BlockSize() const override { return blockSize; }
    bool Gradient() const override { return gradient; }
    bool FramedBlock() const override { return framed; }
    int width = 5, height = 6, blockSize = 8;
    bool gradient = true, framed = true;
};

QImage Block(int size, TColor color, bool gradient, bool framed, int angle) {
    QImage image(size, size, QImage::Format_BGR888);
    DrawBlock(image, 0, 0, size, size, color, gradient, framed, angle);
    return image;
}

class Field : public testing::Test {
  protected:
    FakeGame game;
    TBoard board;
    TCellPictures field{game, board};
};

TEST_F(Field, HasNoGridBeforeInitAndEmptyCellsAfter) {
    EXPECT_EQ(field.Columns(), 0);
    EXPECT_FALSE(field.IsFilled(0, 0));
    field.Init();
    ASSERT_EQ(field.Columns(), 5);
    ASSERT_EQ(field.Rows(), 6);
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 6; ++r) {
            EXPECT_FALSE(field.GetCell(c, r).Filled);
            EXPECT_EQ(field.GetCell(c, r).Image.size(), QSize(8, 8));
        }
}

TEST_F(Field, SecondInitEmptiesTheBoard) {
    field.Init();
    field.PutBlock(2, 3, {true, 0x123456, 30});
    field.Init();
    EXPECT_EQ(field.Columns(), 5);
    EXPECT_FALSE(field.IsFilled(2, 3));
}

TEST_F(Field, PutBlockDrawsAFilledCellOnce) {
    field.Init();
    field.PutBlock(1, 2, {true, 0x3366CC, 200});
    const TFieldCell &cell = field.GetCell(1, 2);
    EXPECT_TRUE(cell.Filled);
    EXPECT_EQ(cell.Color, 0x3366CCu);
    EXPECT_EQ(cell.Angle, 200);
    EXPECT_EQ(cell.Image, Block(8, 0x3366CC, true, true, 200));
}

TEST_F(Field, PutBlockOfAnEmptyCellOnlyEmptiesIt) {
    field.Init();
    field.PutBlock(1, 2, {true, 0x3366CC, 200});
    const QImage drawn = field.GetCell(1, 2).Image;
    field.PutBlock(1, 2, {false, 0xFFFFFF, 5});
    const TFieldCell &cell = field.GetCell(1, 2);
    EXPECT_FALSE(cell.Filled);
    EXPECT_EQ(cell.Color, 0x3366CCu);
    EXPECT_EQ(cell.Angle, 200);
    EXPECT_EQ(cell.Image, drawn);
}

TEST_F(Field, RenderCellLeavesAnEmptyCellAlone) {
    field.Init();
    const QImage blank = field.GetCell(0, 0).Image;
    field.RenderCell(0, 0);
    EXPECT_EQ(field.GetCell(0, 0).Image, blank);
}

TEST_F(Field, SetCellCopiesThePictureIntoTheTargetsOwnImage) {
    field.Init();
    field.PutBlock(0, 0, {true, 0x00FF00, 0});
    field.PutBlock(4, 5, {true, 0x0000FF, 90});
    field.SetCell(4, 5, field.GetCell(0, 0));
    EXPECT_EQ(field.GetCell(4, 5).Image, field.GetCell(0, 0).Image);
    field.RenderCell(0, 0); // drawing into the source must not show in the copy
    game.framed = false;
    field.RenderCell(0, 0);
    EXPECT_NE(field.GetCell(4, 5).Image, field.GetCell(0, 0).Image);

    // From an empty cell: the target is empty and takes the unpainted picture.
    field.SetCell(4, 5, field.GetCell(2, 2));
    EXPECT_FALSE(field.IsFilled(4, 5));
    EXPECT_EQ(field.GetCell(4, 5).Image, field.GetCell(2, 2).Image);
}

TEST_F(Field, RenderAllRedrawsAtTheNewSizeAndLook) {
    field.Init();
    field.PutBlock(3, 4, {true, 0xC08040, 45});
    game.blockSize = 24;
    game.gradient = false;
    field.RenderAll();
    EXPECT_EQ(field.GetCell(3, 4).Image, Block(24, 0xC08040, false, true, 45));
    EXPECT_EQ(field.GetCell(0, 0).Image.size(), QSize(24, 24));
}

// The rules change their board alone; the pictures follow, and rows that drop keep theirs.
TEST_F(Field, FollowsTheRulesBoardAndWritesToIt) {
    board.Init(5, 6);
    ASSERT_EQ(field.Columns(), 5);
    ASSERT_EQ(field.Rows(), 6);
    board.PutBlock(1, 2, {true, 0x3366CC, 200, 4});
    EXPECT_EQ(field.GetCell(1, 2).Kind, 4);
    EXPECT_EQ(field.GetCell(1, 2).Image, Block(8, 0x3366CC, true, true, 200));
    const QImage drawn = field.GetCell(1, 2).Image;
    board.MoveCellDown(1, 2, 5);
    board.ClearCell(1, 2);
    EXPECT_FALSE(field.IsFilled(1, 2));
    ASSERT_TRUE(field.IsFilled(1, 5));
    EXPECT_EQ(field.GetCell(1, 5).Color, 0x3366CCu);
    EXPECT_EQ(field.GetCell(1, 5).Image.cacheKey(), drawn.cacheKey()) << "moved, not drawn again";

    field.PutBlock(0, 0, {true, 0x00FF00, 0});
    field.SetCell(4, 4, field.GetCell(0, 0));
    field.ClearCell(1, 5);
    EXPECT_TRUE(board.IsFilled(0, 0));
    EXPECT_TRUE(board.IsFilled(4, 4));
    EXPECT_FALSE(board.IsFilled(1, 5));
}

TEST_F(Field, CellsOutsideTheGridReadEmptyAndTakeNoWrites) {
    field.Init();
    field.PutBlock(5, 0, {true, 1, 0});
    field.PutBlock(-1, 0, {true, 1, 0});
    field.SetCell(0, 6, {true, QImage(), 0, 0});
    field.RenderCell(9, 9);
    EXPECT_FALSE(field.IsFilled(5, 0));
    EXPECT_FALSE(field.IsFilled(0, 6));
}

} // namespace
