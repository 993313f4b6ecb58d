/*
 * Changes the board's cells and then tells the watcher, if there is one. The change has to come
 * first, because a watcher may read the board back during the call. Writes outside the grid are
 * dropped without a call.
 */
#include "game/rules/Board.h"

#include <algorithm>

void TBoard::Init(int columns, int rows) {
    columns_ = std::max(0, columns);
    rows_ = std::max(0, rows);
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), {});
    if (watcher_ != nullptr)
        watcher_->BoardReset();
}

void TBoard::SetCell(int col, int row, const TBoardCell &cell) {
    if (!Contains(col, row))
        return;
    cells_[Index(col, row)] = cell;
    if (watcher_ != nullptr)
        watcher_->CellSet(col, row);
}

void TBoard::PutBlock(int col, int row, const TFigCell &cell) {
    if (!Contains(col, row))
        return;
    TBoardCell &target = cells_[Index(col, row)];
    target.Filled = cell.Filled;
    // An empty source leaves the target's old colour, angle and kind behind the flag.
    if (cell.Filled) {
        target.Color = cell.Color;
        target.Angle = cell.Angle;
        target.Kind = cell.Kind;
    }
    if (watcher_ != nullptr)
        watcher_->CellSet(col, row);
}
