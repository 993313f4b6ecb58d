#pragma once

#include "game/control/DravexBrikon.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A control in a parent window with a seeded generator, a slow timer (steps are driven by the
// test), and a record of the sounds and events it produced.
class GameFixture : public testing::Test {
  protected:
    GameFixture() : kt(new TDravexBrikon(&window)) {
        kt->SeedRandom(12345);
        kt->SetSpeed(60 * 60 * 1000);
        kt->SetSoundHandOver([this](TGameSound s) { sounds.push_back(s); });
        kt->SetOnScore([this](QObject *sender) {
            EXPECT_EQ(sender, kt);
            events.push_back("score");
        });
        kt->SetOnGameOver([this](QObject *) { events.push_back("over"); });
        kt->SetOnGameStart([this](QObject *) { events.push_back("start"); });
    }

    // Starts a game and forgets what that produced.
    void StartGame() {
        kt->NewGame();
        sounds.clear();
        events.clear();
    }

    // Lays out the bottom rows of the board: '#' filled, anything else empty; the last string
    // is the bottom row.
    void LayBoard(const std::vector<std::string> &rows) {
        const int top = kt->Height() - static_cast<int>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            for (int c = 0; c < static_cast<int>(rows[i].size()); ++c) {
                TFigCell cell{rows[i][c] == '#', 0x3060C0, 0};
                if (cell.Filled)
                    kt->Board().PutBlock(c, top + static_cast<int>(i), cell);
                else
                    kt->Board().ClearCell(c, top + static_cast<int>(i));
            }
    }

    // The bottom `count` rows of the board as text.
    std::vector<std::string> BoardRows(int count) const {
        std::vector<std::string> rows;
        for (int r = kt->Height() - count; r < kt->Height(); ++r) {
            std::string row;
            for (int c = 0; c < kt->Width(); ++c)
                row += kt->Field().IsFilled(c, r) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

    // Puts a falling shape of one of the seven masks, turned `turns` times, at (x, y).
    void PlaceShape(int mask, int turns, int x, int y) {
        TFigure &f = kt->Current();
        f.Cells = {};
        SetFigureMask(FigureMasks[mask], f.Cells);
        for (auto &column : f.Cells)
            for (TFigCell &cell : column)
                cell.Color = 0x20A040;
        for (int i = 0; i < turns; ++i)
            RotateFigure(f.Cells);
        f.X = x;
        f.Y = y;
        f.Active = true;
    }

    QWidget window;
    TDravexBrikon *kt; // owned by the window
    std::vector<TGameSound> sounds;
    std::vector<std::string> events;
};
