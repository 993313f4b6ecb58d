#include "game/rules/Figure.h"

#include <utility>

namespace {

// A channel takes as many results from the generator in every colour set, so a change of set
// during a game changes colours only, never the shapes that follow (a replay could otherwise
// pick among them). 2^32 - 96 is a multiple of 50, 100 and 200: those stay uniform, and 100 and
// 200 draw exactly as the plain draw does; 255 leans by one result in 16 million.
constexpr std::uint32_t kChannelFloor = 96;

TColor RandomBaseColor(TFigColorSet colorSet, TRandom &random) {
    auto channel = [&]() {
        switch (colorSet) {
        case fcsBrighter:
            return random(50, kChannelFloor) + 205;
        case fcsBright:
            return random(100, kChannelFloor) + 155;
        case fcsDark:
            return random(200, kChannelFloor) + 55;
        case fcsFullyRandom:
            break;
        }
        return random(255, kChannelFloor);
    };
    // Drawn in the order red, green, blue.
    int red = channel();
    int green = channel();
    int blue = channel();
    return RGBColor(red, green, blue);
}

} // namespace

void MakeFigure(TFigColorSet colorSet, TFigCells &cells, TRandom &random) {
    const int kind = random(7);
    SetFigureMask(FigureMasks[kind], cells);
    const TColor base = RandomBaseColor(colorSet, random);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            cells[x][y].Color = ShiftRGB(base, -15 * y); // base is a plain colour
            cells[x][y].Angle = random(360);
            cells[x][y].Kind = kind;
        }
    }
    for (int turns = random(4); turns > 0; --turns)
        RotateFigure(cells);
}

void SetFigureMask(const TFigureMask &mask, TFigCells &cells) {
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            cells[a][b].Filled = mask[a * 4 + b] != 0;
}

void SwapCells(TFigCells &cells, int a, int b, int c, int d) {
    std::swap(cells[a][b], cells[c][d]);
}

void RotateFigure(TFigCells &cells) {
    for (int i = 1; i < 4; ++i)
        for (int j = 0; j < i; ++j)
            SwapCells(cells, j, i, i, j);
    const int w = FigureWidth(cells);
    const int h = FigureHeight(cells);
    for (int i = 0; i < h / 2; ++i)
        for (int j = 0; j < w; ++j)
            SwapCells(cells, j, i, j, h - 1 - i);
    for (int y = 1; y < 4; ++y)
        for (int x = 0; x < y; ++x)
            if (cells[x][y].Filled)
                cells[x][y].Angle += 90;
}

int FigureWidth(const TFigCells &cells) {
    for (int x = 3; x >= 0; --x)
        for (int y = 0; y < 4; ++y)
            if (cells[x][y].Filled)
                return x + 1;
    return 0;
}

int FigureHeight(const TFigCells &cells) {
    for (int y = 3; y >= 0; --y)
        for (int x = 0; x < 4; ++x)
            if (cells[x][y].Filled)
                return y + 1;
    return 0;
}
