#pragma once

#include "game/rules/Figure.h"

#include <QImage>

// The outline of a shape where it would land: on each filled cell, every side that no other
// filled cell of the shape shares gets a line `line` pixels wide inside that cell. Each pixel
// of the line contrasts with the pixel it covers, so the outline shows on any background and
// at any block size. Only the shape's own cells are drawn on, never a neighbour's; what falls
// outside the canvas is left out.
void DrawShapeOutline(QImage &canvas, const TFigCells &cells, int left, int top, int cell,
                      int line);

// The outline's width for cells `cell` device pixels wide: an eighth of the cell, at least one.
inline int OutlineWidth(int cell) {
    return cell / 8 > 1 ? cell / 8 : 1;
}
