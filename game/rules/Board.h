#pragma once

#include "game/rules/Figure.h"
#include "graphics/Color.h"

#include <vector>

// What the rules know of a settled block.
struct TBoardCell {
    bool Filled = false;
    TColor Color = 0;
    int Angle = 0;
    int Kind = -1; // of the shape it came from, for its mark
};

// Told of each change of the board, so that pictures of its cells can follow it without the
// rules keeping any (a replay checked without a display links no picture code at all).
class TBoardWatcher {
  public:
    virtual void BoardReset() = 0;
    virtual void CellSet(int col, int row) = 0;
    virtual void CellMovedDown(int col, int fromRow, int toRow) = 0;
    virtual void CellCleared(int col, int row) = 0;

  protected:
    ~TBoardWatcher() = default;
};

// The rules' board: which cells hold a block, and of what colour, angle and shape. Cells
// outside the grid read as empty and take no writes.
class TBoard {
  public:
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool Contains(int col, int row) const {
        return col >= 0 && col < columns_ && row >= 0 && row < rows_;
    }

    // Inline: the rules ask for cells in their innermost loops.
    const TBoardCell &GetCell(int col, int row) const {
        static const TBoardCell outside{};
        return Contains(col, row) ? cells_[Index(col, row)] : outside;
    }
    bool IsFilled(int col, int row) const { return GetCell(col, row).Filled; }

    // An empty grid of `columns` by `rows` (negative counts as 0).
    void Init(int columns, int rows);
    void SetCell(int col, int row, const TBoardCell &cell);
    // Fixes one cell of a landed shape into the board; an empty cell of the shape only empties.
    void PutBlock(int col, int row, const TFigCell &cell);
    // Moves a cell down to `toRow` of its column; what is left at `fromRow` is to be written
    // or emptied next.
    void MoveCellDown(int col, int fromRow, int toRow) {
        if (!Contains(col, fromRow) || !Contains(col, toRow))
            return;
        cells_[Index(col, toRow)] = cells_[Index(col, fromRow)];
        if (watcher_ != nullptr)
            watcher_->CellMovedDown(col, fromRow, toRow);
    }
    void ClearCell(int col, int row) {
        if (!Contains(col, row))
            return;
        cells_[Index(col, row)].Filled = false;
        if (watcher_ != nullptr)
            watcher_->CellCleared(col, row);
    }

    // One watcher at a time; nullptr for none. It must outlive the board or unwatch it. Being
    // watched changes nothing of the board, so a reader may watch it.
    void Watch(TBoardWatcher *watcher) const { watcher_ = watcher; }

  private:
    std::size_t Index(int col, int row) const {
        return static_cast<std::size_t>(col) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(row);
    }

    std::vector<TBoardCell> cells_; // column after column
    int columns_ = 0;
    int rows_ = 0;
    mutable TBoardWatcher *watcher_ = nullptr;
};
