/*
 * Stores the settled blocks by column and row, each cell with a ready-drawn picture, so that
 * painting only has to copy it. Sizes and looks are read from the game whenever a picture is made.
 * Every change raises the revision, by which the painting code knows that its cached board is out
 * of date.
 */
#include "game/GameField.h"

#include "game/BlockDrawing.h"
#include "game/ShapeMarks.h"

QImage TGameField::BlankImage() const {
    const int size = game_.CellSize();
    if (size <= 0)
        return {}; // a board that is never shown keeps no pictures
    QImage image(size, size, QImage::Format_BGR888);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::black);
    return image;
}

void TGameField::Init() {
    ++revision_;
    cells_.clear();
    const int columns = std::max(0, game_.BoardWidth());
    const int rows = std::max(0, game_.BoardHeight());
    const QImage blank = BlankImage();
    cells_.assign(columns, std::vector<TFieldCell>(rows));
    for (auto &column : cells_)
        for (TFieldCell &cell : column)
            cell.Image = blank; // shared until first drawn into
}

void TGameField::SetCell(int col, int row, const TFieldCell &cell) {
    if (!Contains(col, row))
        return;
    // The picture moves along with the block, so rows that drop need no redrawing.
    ++revision_;
    TFieldCell &target = cells_[col][row];
    target.Filled = cell.Filled;
    target.Image = cell.Image; // copy on write: the images stay separate objects
    target.Color = cell.Color;
    target.Angle = cell.Angle;
    target.Kind = cell.Kind;
}

void TGameField::RenderCell(int col, int row) {
    if (!Contains(col, row) || !cells_[col][row].Filled)
        return;
    ++revision_;
    TFieldCell &cell = cells_[col][row];
    const int size = game_.CellSize();
    if (size <= 0)
        return;
    // After a change of block size the old picture does not fit the area drawn below.
    if (cell.Image.size() != QSize(size, size))
        cell.Image = BlankImage();
    DrawBlock(cell.Image, 0, 0, size, size, cell.Color, game_.Gradient(), game_.FramedBlock(),
              cell.Angle, game_.FrameWidth());
    // Drawn after the block, which would otherwise cover it.
    if (game_.ShapeMarks())
        DrawShapeMark(cell.Image, cell.Image.rect(), cell.Kind);
}

void TGameField::RenderAll() {
    ++revision_;
    const QImage blank = BlankImage();
    for (int col = 0; col < Columns(); ++col) {
        for (int row = 0; row < Rows(); ++row) {
            TFieldCell &cell = cells_[col][row];
            // Empty cells get a picture of the new size here, as RenderCell skips them.
            if (cell.Image.size() != blank.size())
                cell.Image = blank;
            RenderCell(col, row);
        }
    }
}

void TGameField::PutBlock(int col, int row, const TFigCell &cell) {
    if (!Contains(col, row))
        return;
    ++revision_;
    TFieldCell &target = cells_[col][row];
    target.Filled = cell.Filled;
    // Clearing the flag is enough, because painting skips unfilled cells.
    if (!cell.Filled)
        return;
    target.Color = cell.Color;
    target.Angle = cell.Angle;
    target.Kind = cell.Kind;
    // Comes last, since it draws from the colour, angle and kind just stored.
    RenderCell(col, row);
}
