#pragma once

#include "game/rules/GameEnums.h"
#include "game/rules/Random.h"
#include "graphics/Color.h"

#include <array>
#include <cstdint>

struct TFigCell {
    bool Filled = false;
    TColor Color = 0;
    int Angle = 0; // degrees of the block's gradient, never reduced modulo 360
    int Kind = -1; // the shape's index in FigureMasks; -1 for a block of no known shape
};

// Cells[x][y]: column x, row y of a shape's 4 x 4 matrix.
using TFigCells = std::array<std::array<TFigCell, 4>, 4>;

struct TFigure {
    bool Active = false;
    TFigCells Cells{};
    int X = 0; // board column of matrix column 0
    int Y = 0; // board row of matrix row 0
};

// One byte per cell, index column * 4 + row.
using TFigureMask = std::array<std::uint8_t, 16>;

// The seven shapes, each lying against column 0 and row 0.
inline constexpr std::array<TFigureMask, 7> FigureMasks{{
    {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

// Fills all sixteen cells of a new random shape: layout, row shades, angles, quarter turns.
void MakeFigure(TFigColorSet colorSet, TFigCells &cells, TRandom &random);

// Sets Filled of every cell from the mask; colours and angles stay.
void SetFigureMask(const TFigureMask &mask, TFigCells &cells);

// Exchanges the whole cells [a][b] and [c][d].
void SwapCells(TFigCells &cells, int a, int b, int c, int d);

// Turns the shape a quarter turn counter-clockwise on screen; it stays against row 0 and
// column 0, and the blocks that end left of the diagonal have their angle raised by 90.
void RotateFigure(TFigCells &cells);

// One more than the greatest column (row) holding a filled cell; 0 when none is filled.
int FigureWidth(const TFigCells &cells);
int FigureHeight(const TFigCells &cells);
