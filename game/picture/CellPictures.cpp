#include "game/picture/CellPictures.h"

#include "game/picture/BlockDrawing.h"
#include "game/picture/ShapeMarks.h"

TCellPictures::TCellPictures(const TFieldOwner &game, TBoard &board) : game_(game), board_(board) {
    board_.Watch(this);
    if (board_.Columns() > 0) // the owner may still be under construction: ask it nothing yet
        BoardReset();
}

TCellPictures::~TCellPictures() {
    board_.Watch(nullptr);
}

QImage TCellPictures::BlankImage() const {
    const int size = game_.CellSize();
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
    cells_[col][fromRow].Image.swap(cells_[col][toRow].Image);
    TakeCell(col, fromRow);
    TakeCell(col, toRow);
}

void TCellPictures::CellCleared(int col, int row) {
    if (!Contains(col, row))
        return;
    ++revision_;
    cells_[col][row].Filled = false;
}

void TCellPictures::SetCell(int col, int row, const TFieldCell &cell) {
    if (!Contains(col, row))
        return;
    board_.SetCell(col, row, {cell.Filled, cell.Color, cell.Angle, cell.Kind});
    cells_[col][row].Image = cell.Image; // copy on write: the images stay separate objects
}

void TCellPictures::RenderCell(int col, int row) {
    if (!Contains(col, row) || !cells_[col][row].Filled)
        return;
    ++revision_;
    TFieldCell &cell = cells_[col][row];
    const int size = game_.CellSize();
    if (size <= 0)
        return;
    if (cell.Image.size() != QSize(size, size))
        cell.Image = BlankImage();
    DrawBlock(cell.Image, 0, 0, size, size, cell.Color, game_.Gradient(), game_.FramedBlock(),
              cell.Angle, game_.FrameWidth());
    if (game_.ShapeMarks())
        DrawShapeMark(cell.Image, cell.Image.rect(), cell.Kind);
}

void TCellPictures::RenderAll() {
    ++revision_;
    const QImage blank = BlankImage();
    for (int col = 0; col < Columns(); ++col) {
        for (int row = 0; row < Rows(); ++row) {
            TFieldCell &cell = cells_[col][row];
            if (cell.Image.size() != blank.size())
                cell.Image = blank;
            RenderCell(col, row);
        }
    }
}
