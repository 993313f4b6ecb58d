#pragma once

#include "game/rules/Board.h"
#include "game/rules/Figure.h"
#include "graphics/Color.h"

#include <QImage>

#include <utility>
#include <vector>

struct TFieldCell {
    bool Filled = false;
    QImage Image; // the owner's CellSize square, the block drawn in it while Filled
    TColor Color = 0;
    int Angle = 0;
    int Kind = -1; // of the shape it came from, for its mark
};

// What the board reads from the control that owns it.
class TFieldOwner {
  public:
    virtual int BoardWidth() const = 0;
    virtual int BoardHeight() const = 0;
    virtual int BlockSize() const = 0;
    virtual bool Gradient() const = 0;
    virtual bool FramedBlock() const = 0;
    // The cells' images in pixels of the screen they are shown on, and their frame's width; at
    // 0 the cells keep no images (the rules played without a window).
    virtual int CellSize() const { return BlockSize(); }
    virtual int FrameWidth() const { return 1; }
    // Filled cells carry their shape's mark.
    virtual bool ShapeMarks() const { return false; }

  protected:
    ~TFieldOwner() = default;
};

// The pictures of the rules' board: every cell keeps its block ready drawn, so painting only
// copies images and a block that lies still is never drawn again. It follows each change of
// the board it watches, and its own changes go to that board, so both always hold the same
// cells. Cells outside the grid read as empty and take no writes.
class TCellPictures : private TBoardWatcher {
  public:
    TCellPictures(const TFieldOwner &game, TBoard &board);
    ~TCellPictures();
    TCellPictures(const TCellPictures &) = delete;
    TCellPictures &operator=(const TCellPictures &) = delete;

    int Columns() const { return static_cast<int>(cells_.size()); }
    int Rows() const { return cells_.empty() ? 0 : static_cast<int>(cells_.front().size()); }

    // An empty grid of the owner's current dimensions, with blank images of its cell size.
    void Init() { board_.Init(game_.BoardWidth(), game_.BoardHeight()); }

    const TFieldCell &GetCell(int col, int row) const {
        static const TFieldCell outside{};
        return Contains(col, row) ? cells_[col][row] : outside;
    }
    // Copies Filled, the picture, Color, Angle and Kind; the target keeps an image of its own.
    void SetCell(int col, int row, const TFieldCell &cell);
    void MoveCellDown(int col, int fromRow, int toRow) { board_.MoveCellDown(col, fromRow, toRow); }
    // Draws a filled cell's block into its image; an empty cell is left as it is.
    void RenderCell(int col, int row);
    // Brings every image to the current cell size and redraws every filled cell.
    void RenderAll();
    // Empties a cell; its image stays, unpainted.
    void ClearCell(int col, int row) { board_.ClearCell(col, row); }
    // Fixes one cell of a landed shape into the board and draws it.
    void PutBlock(int col, int row, const TFigCell &cell) { board_.PutBlock(col, row, cell); }

    bool IsFilled(int col, int row) const { return GetCell(col, row).Filled; }
    bool Contains(int col, int row) const {
        return col >= 0 && col < Columns() && row >= 0 && row < Rows();
    }

    // Grows with every change of a cell or of the grid, so that a picture made of the cells can
    // tell that it is out of date.
    unsigned long long Revision() const { return revision_; }

  private:
    void BoardReset() override;
    void CellSet(int col, int row) override;
    void CellMovedDown(int col, int fromRow, int toRow) override;
    void CellCleared(int col, int row) override;
    // The board's cell into this one's, the picture left alone.
    void TakeCell(int col, int row);
    QImage BlankImage() const;

    const TFieldOwner &game_;
    TBoard &board_;
    std::vector<std::vector<TFieldCell>> cells_; // [col][row]
    unsigned long long revision_ = 0;
};
