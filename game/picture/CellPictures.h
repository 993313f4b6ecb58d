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

// How the cells are drawn, as whoever shows them chooses.
struct TCellLook {
    // The cells' images in pixels of the screen they are shown on, and their frame's width; at
    // 0 the cells keep no images (the rules played without a window).
    int CellSize = 0;
    int FrameWidth = 1;
    bool Gradient = true;
    bool Framed = true;
    bool Marks = false; // filled cells carry their shape's mark
};

// The pictures of the rules' board: every cell keeps its block ready drawn, so painting only
// copies images and a block that lies still is never drawn again. It follows each change of
// the board it watches and never writes to it. Cells outside the grid read as empty.
class TCellPictures : private TBoardWatcher {
  public:
    explicit TCellPictures(const TBoard &board, const TCellLook &look = {});
    ~TCellPictures();
    TCellPictures(const TCellPictures &) = delete;
    TCellPictures &operator=(const TCellPictures &) = delete;

    // Cells drawn from now on take `look`; RenderAll draws the others again.
    void SetLook(const TCellLook &look) { look_ = look; }
    const TCellLook &Look() const { return look_; }

    int Columns() const { return static_cast<int>(cells_.size()); }
    int Rows() const { return cells_.empty() ? 0 : static_cast<int>(cells_.front().size()); }

    const TFieldCell &GetCell(int col, int row) const {
        static const TFieldCell outside{};
        return Contains(col, row) ? cells_[col][row] : outside;
    }
    // Draws a filled cell's block into its image; an empty cell is left as it is.
    void RenderCell(int col, int row);
    // Brings every image to the current cell size and redraws every filled cell.
    void RenderAll();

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

    const TBoard &board_;
    TCellLook look_;
    std::vector<std::vector<TFieldCell>> cells_; // [col][row]
    unsigned long long revision_ = 0;
};
