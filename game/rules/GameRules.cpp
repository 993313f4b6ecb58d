/*
 * Runs the fall of shapes on the board. Step brings in the shape made ahead when none is active,
 * otherwise lowers the active one by a row or lands it, which fixes its blocks, removes full rows
 * and scores. Moves and turns test the target cells first and change the shape only when all are
 * free.
 */
#include "game/rules/GameRules.h"

#include <cmath>

namespace {

// Rows removed at once score the square root of n times 10 n, to the nearest integer (a half
// to the even one): 10, 28, 52, 80.
int RowScore(int n) {
    // For n = 3, 1.732 times 30 is 51.96, which gives 52.
    long double score = std::sqrt(static_cast<long double>(n)) * (10.0L * n);
    return static_cast<int>(std::nearbyint(score));
}

} // namespace

void TGameRules::MakeNext() {
    MakeFigure(figColorSet_, next_.Cells, random_);
    // Centred by whole columns: on a board 10 wide, a shape 3 wide starts at 5 - 1 = 4.
    next_.X = width_ / 2 - FigureWidth(next_.Cells) / 2;
    next_.Y = 0;
    next_.Active = true;
}

void TGameRules::NewGame(std::uint64_t seed) {
    random_ = TRandom(seed);
    field_.Init(width_, height_);
    MakeNext();
    // With no active shape, the Step below brings in the one just made and makes another.
    current_.Active = false;
    state_ = gsRunning;
    score_ = 0;
    lines_ = 0;
    Step();
}

void TGameRules::End() {
    state_ = gsOver;
    current_.Active = false;
}

bool TGameRules::FitsAt(int row) const {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            if (!current_.Cells[x][y].Filled)
                continue;
            // The floor needs its own test, as the board reads cells below it as empty.
            if (row + y >= height_ || field_.IsFilled(current_.X + x, row + y))
                return false;
        }
    return true;
}

int TGameRules::LandingY() const {
    int row = current_.Y;
    while (row < height_ && FitsAt(row + 1))
        ++row;
    return row;
}

TGameRules::TStep TGameRules::Step() {
    ++stepCount_;
    if (!current_.Active) {
        current_ = next_;
        MakeNext();
        return TStep::Entered;
    }
    if (CanFall()) {
        ++current_.Y;
        return TStep::Fell;
    }
    // Only the flag drops here; Land still reads the shape's cells and position.
    current_.Active = false;
    return Land() ? TStep::Landed : TStep::Ended;
}

bool TGameRules::Land() {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (current_.Cells[x][y].Filled)
                field_.PutBlock(current_.X + x, current_.Y + y, current_.Cells[x][y]);
    lastRows_ = 0;
    // A shape resting at row 0 ends the game with its blocks fixed, but full rows are then neither
    // removed nor scored.
    if (current_.Y == 0) {
        End();
        return false;
    }
    lastRows_ = RemoveFullRows();
    if (lastRows_ > 0) {
        score_ += RowScore(lastRows_);
        lines_ += lastRows_;
    }
    return true;
}

int TGameRules::RemoveFullRows() {
    int n = 0;
    const int bottom = current_.Y + FigureHeight(current_.Cells) - 1;
    // One pass upward, with n the full rows found so far. If 18 and 16 are full, 17 moves to 18,
    // 16 to 17, and then 15 to 17 over it.
    for (int r = bottom; r >= 0; --r) {
        bool full = true;
        for (int c = 0; c < width_; ++c) {
            if (full && !field_.IsFilled(c, r))
                full = false;
            if (n > 0)
                field_.MoveCellDown(c, r, r + n);
        }
        if (full)
            ++n;
    }
    // The top n rows have been copied down and would otherwise remain as duplicates.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < width_; ++c)
            field_.ClearCell(c, r);
    return n;
}

bool TGameRules::MoveLeft() {
    // Shapes lie against matrix column 0, so X = 0 is the wall.
    if (current_.X == 0)
        return false;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (current_.Cells[x][y].Filled && field_.IsFilled(current_.X + x - 1, current_.Y + y))
                return false;
    --current_.X;
    return true;
}

bool TGameRules::MoveRight() {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            if (!current_.Cells[x][y].Filled)
                continue;
            const int to = current_.X + x + 1;
            if (to >= width_ || field_.IsFilled(to, current_.Y + y))
                return false;
        }
    ++current_.X;
    return true;
}

bool TGameRules::Turn() {
    // Turning a copy leaves the shape untouched when the turn is refused.
    TFigCells turned = current_.Cells;
    RotateFigure(turned);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            if (!turned[x][y].Filled)
                continue;
            const int col = current_.X + x;
            const int row = current_.Y + y;
            if (col >= width_ || row >= height_ || field_.IsFilled(col, row))
                return false;
        }
    current_.Cells = turned;
    return true;
}
