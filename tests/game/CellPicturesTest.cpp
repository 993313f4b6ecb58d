/*
 * Checks that the pictures of a board's cells follow the board. The tests change the TBoard, and
 * the TCellPictures built on it draws, moves or keeps the images without being told. The look is
 * separate: it is handed over with SetLook, and cells already drawn change when RenderCell or
 * RenderAll is called. Expected images come from DrawBlock itself, so these tests cover when and
 * with what values a cell is drawn, not how a block looks.
 */
#include "game/picture/CellPictures.h"

#include "game/picture/BlockDrawing.h"

#include <gtest/gtest.h>

namespace {


// The picture a cell should have: one block filling a square image, in the pixel format the cells
// are compared in.
QImage Block(int size, TColor color, bool gradient, bool framed, int angle) {
    QImage image(size, size, QImage::Format_BGR888);
    DrawBlock(image, 0, 0, size, size, color, gradient, framed, angle);
    return image;
}

class Field : public testing::Test {
  protected:
    // Cells of 8 pixels, with gradient and frame both on. `board` and `look` stand before `field`
    // because members are built in order and `field` takes both.
    TCellLook look{8, 1, true, true, false};
    TBoard board;
    TCellPictures field{board, look};
};

TEST_F(Field, HasNoGridBeforeInitAndEmptyCellsAfter) {
    // A board that was never set up has no columns, and asking for a cell must still be answered.
    EXPECT_EQ(field.Columns(), 0);
    EXPECT_FALSE(field.IsFilled(0, 0));
    board.Init(5, 6);
    ASSERT_EQ(field.Columns(), 5);
    ASSERT_EQ(field.Rows(), 6);
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 6; ++r) {
            EXPECT_FALSE(field.GetCell(c, r).Filled);
            EXPECT_EQ(field.GetCell(c, r).Image.size(), QSize(8, 8));
        }
}

TEST_F(Field, SecondInitEmptiesTheBoard) {
    board.Init(5, 6);
    board.PutBlock(2, 3, {true, 0x123456, 30});
    // The same size as before, so the block must go even though the grid need not change.
    board.Init(5, 6);
    EXPECT_EQ(field.Columns(), 5);
    EXPECT_FALSE(field.IsFilled(2, 3));
}

TEST_F(Field, PutBlockDrawsAFilledCellOnce) {
    board.Init(5, 6);
    board.PutBlock(1, 2, {true, 0x3366CC, 200});
    const TFieldCell &cell = field.GetCell(1, 2);
    EXPECT_TRUE(cell.Filled);
    EXPECT_EQ(cell.Color, 0x3366CCu);
    EXPECT_EQ(cell.Angle, 200);
    EXPECT_EQ(cell.Image, Block(8, 0x3366CC, true, true, 200));
}

TEST_F(Field, PutBlockOfAnEmptyCellOnlyEmptiesIt) {
    board.Init(5, 6);
    board.PutBlock(1, 2, {true, 0x3366CC, 200});
    const QImage drawn = field.GetCell(1, 2).Image;
    // Clears the filled mark alone: the new colour and angle are dropped, and the old picture
    // stays, unseen.
    board.PutBlock(1, 2, {false, 0xFFFFFF, 5});
    const TFieldCell &cell = field.GetCell(1, 2);
    EXPECT_FALSE(cell.Filled);
    EXPECT_EQ(cell.Color, 0x3366CCu);
    EXPECT_EQ(cell.Angle, 200);
    EXPECT_EQ(cell.Image, drawn);
}

TEST_F(Field, RenderCellLeavesAnEmptyCellAlone) {
    board.Init(5, 6);
    const QImage blank = field.GetCell(0, 0).Image;
    field.RenderCell(0, 0);
    EXPECT_EQ(field.GetCell(0, 0).Image, blank);
}

TEST_F(Field, ACellSetFromAnotherIsDrawnIntoAnImageOfItsOwn) {
    board.Init(5, 6);
    board.PutBlock(0, 0, {true, 0x00FF00, 0});
    board.PutBlock(4, 5, {true, 0x0000FF, 90});
    // Copies the colour and the angle as well, so the blue block at 90 degrees becomes the green
    // one at 0.
    board.SetCell(4, 5, board.GetCell(0, 0));
    EXPECT_EQ(field.GetCell(4, 5).Image, field.GetCell(0, 0).Image);
    field.RenderCell(0, 0); // drawing into the source must not show in the copy
    look.Framed = false;
    field.SetLook(look);
    // SetLook alone draws nothing. Just the source is redrawn without its frame, so the two
    // pictures differ; with a shared image, or if SetLook redrew both, they would still match.
    field.RenderCell(0, 0);
    EXPECT_NE(field.GetCell(4, 5).Image, field.GetCell(0, 0).Image);

    // From an empty cell: the target is empty, its picture left undrawn.
    const QImage before = field.GetCell(4, 5).Image;
    board.SetCell(4, 5, board.GetCell(2, 2));
    EXPECT_FALSE(field.IsFilled(4, 5));
    EXPECT_EQ(field.GetCell(4, 5).Image, before);
}

TEST_F(Field, RenderAllRedrawsAtTheNewSizeAndLook) {
    board.Init(5, 6);
    board.PutBlock(3, 4, {true, 0xC08040, 45});
    look.CellSize = 24;
    look.Gradient = false;
    field.SetLook(look);
    // Empty cells get images of the new size too, as (0, 0) shows, although they have no block to
    // draw.
    field.RenderAll();
    EXPECT_EQ(field.GetCell(3, 4).Image, Block(24, 0xC08040, false, true, 45));
    EXPECT_EQ(field.GetCell(0, 0).Image.size(), QSize(24, 24));
}

// The rules change their board alone; the pictures follow, and rows that drop keep theirs.
TEST_F(Field, FollowsTheRulesBoard) {
    board.Init(5, 6);
    ASSERT_EQ(field.Columns(), 5);
    ASSERT_EQ(field.Rows(), 6);
    board.PutBlock(1, 2, {true, 0x3366CC, 200, 4});
    EXPECT_EQ(field.GetCell(1, 2).Kind, 4);
    EXPECT_EQ(field.GetCell(1, 2).Image, Block(8, 0x3366CC, true, true, 200));
    const QImage drawn = field.GetCell(1, 2).Image;
    // Column 1, from row 2 to row 5. The source is cleared by a call of its own afterwards.
    board.MoveCellDown(1, 2, 5);
    board.ClearCell(1, 2);
    EXPECT_FALSE(field.IsFilled(1, 2));
    ASSERT_TRUE(field.IsFilled(1, 5));
    EXPECT_EQ(field.GetCell(1, 5).Color, 0x3366CCu);
    // Equal cache keys mean the same image data, not merely equal pixels. `drawn` still shares
    // that data, so drawing into it would detach it and change the key.
    EXPECT_EQ(field.GetCell(1, 5).Image.cacheKey(), drawn.cacheKey()) << "moved, not drawn again";

    board.PutBlock(0, 0, {true, 0x00FF00, 0});
    board.SetCell(4, 4, board.GetCell(0, 0));
    board.ClearCell(1, 5);
    EXPECT_TRUE(field.IsFilled(0, 0));
    EXPECT_TRUE(field.IsFilled(4, 4));
    EXPECT_FALSE(field.IsFilled(1, 5));
}

TEST_F(Field, CellsOutsideTheGridReadEmpty) {
    board.Init(5, 6);
    // The grid has columns 0 to 4 and rows 0 to 5, so these writes land just past its edges. They
    // must be dropped, as must the drawing of cell (9, 9).
    board.PutBlock(5, 0, {true, 1, 0});
    board.PutBlock(-1, 0, {true, 1, 0});
    board.SetCell(0, 6, {true, 0, 0, 0});
    field.RenderCell(9, 9);
    EXPECT_FALSE(field.IsFilled(5, 0));
    EXPECT_FALSE(field.IsFilled(0, 6));
}

} // namespace
