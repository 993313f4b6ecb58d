/*
 * Keeps a copy of the board's cells, each with its block ready drawn, in step with the board. The
 * constructor registers as watcher and builds the grid, and from then on the board's calls drive
 * the work: a set cell is copied and drawn, a moved one takes its image along, a cleared one only
 * loses its Filled flag. Each of these raises the revision.
 */
#include "game/picture/CellPictures.h"

#include "game/picture/BlockDrawing.h"
#include "game/picture/ShapeMarks.h"

TCellPictures::TCellPictures(const TBoard &board, const TCellLook &look)
    : board_(board), look_(look) {
    // Watching reports later changes only, so the cells already on the board are taken over by the
    // reset that follows.
    board_.Watch(this);
    BoardReset();
}

TCellPictures::~TCellPictures() {
    board_.Watch(nullptr);
}

QImage TCellPictures::BlankImage() const {
    const int size = look_.CellSize;
    if (size <= 0)
        return {}; // a board that is never shown keeps no pictures
    QImage image(size, size, QImage::Format_BGR888);
    image.fill(Qt::black);
    return image;
}

void TCellPictures::BoardReset() {
    ++revision_;
    cells_.clear();
    const QImage blank = BlankImage();
    cells_.assign(board_.Columns(), std::vector<TFieldCell>(board_.Rows()));
    for (int col = 0; col < Columns(); ++col)
        for (int row = 0; row < Rows(); ++row) {
            TakeCell(col, row);
            cells_[col][row].Image = blank; // shared until first drawn into
        }
}

void TCellPictures::TakeCell(int col, int row) {
    const TBoardCell &from = board_.GetCell(col, row);
    TFieldCell &to = cells_[col][row];
    to.Filled = from.Filled;
    to.Color = from.Color;
    to.Angle = from.Angle;
    to.Kind = from.Kind;
}

void TCellPictures::CellSet(int col, int row) {
    if (!Contains(col, row))
        return;
    ++revision_;
    TakeCell(col, row);
    RenderCell(col, row);
}

// The images swap, so that no picture is drawn again or changes hands.
void TCellPictures::CellMovedDown(int col, int fromRow, int toRow) {
    if (!Contains(col, fromRow) || !Contains(col, toRow))
        return;
    ++revision_;
    // The board has copied the block already: toRow reads as the moved block and fromRow still as
    // the old one, until it is written or cleared next.
    cells_[col][fromRow].Image.swap(cells_[col][toRow].Image);
    TakeCell(col, fromRow);
    TakeCell(col, toRow);
}

void TCellPictures::CellCleared(int col, int row) {
    if (!Contains(col, row))
        return;
    ++revision_;
    // The old pixels stay in the image; only Filled says whether they count.
    cells_[col][row].Filled = false;
}

void TCellPictures::RenderCell(int col, int row) {
    if (!Contains(col, row) || !cells_[col][row].Filled)
        return;
    ++revision_;
    TFieldCell &cell = cells_[col][row];
    const int size = look_.CellSize;
    if (size <= 0)
        return;
    // SetLook may have changed the cell size since this image was made.
    if (cell.Image.size() != QSize(size, size))
        cell.Image = BlankImage();
    DrawBlock(cell.Image, 0, 0, size, size, cell.Color, look_.Gradient, look_.Framed, cell.Angle,
              look_.FrameWidth);
    if (look_.Marks)
        DrawShapeMark(cell.Image, cell.Image.rect(), cell.Kind);
}

void TCellPictures::RenderAll() {
    ++revision_;
    const QImage blank = BlankImage();
    for (int col = 0; col < Columns(); ++col) {
        for (int row = 0; row < Rows(); ++row) {
            TFieldCell &cell = cells_[col][row];
            // Empty cells are resized here, because RenderCell returns for them before its own
            // size check.
            if (cell.Image.size() != blank.size())
                cell.Image = blank;
            RenderCell(col, row);
        }
    }
}
