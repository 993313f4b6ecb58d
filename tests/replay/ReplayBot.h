/*
 * Plays a whole game on the rules alone, with no window or timer, and returns it as a replay. The
 * constructor starts the rules and the replay from the same seed; Play then places each new shape
 * while it is in the top row, drops it fast and steps until it lands. Every event given to the
 * rules is also recorded, in the same order, so playing the record back retraces the game. Rules
 * and record live as long as the object, so one bot plays one game.
 */
#pragma once

// A player that lasts: for each shape it tries every turn and column, and takes the place
// that removes most rows and leaves the board lowest with fewest holes. Its games are long
// enough to measure replays of long and ten-minute games.
#include "game/rules/GameRules.h"
#include "replay/Replay.h"
#include "replay/ReplayCheck.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

class TReplayBot {
  public:
    TReplayBot(std::uint64_t seed, int speed) {
        replay_.GameId = seed;
        replay_.Name = "Bot";
        replay_.Start.Seed = seed;
        // Speed goes only into the replay's start and Play's count of time; the rules are given
        // just the seed.
        replay_.Start[TPlaySetting::Speed] = speed;
        rules_.NewGame(seed);
    }

    // Plays until the game ends, `steps` steps have run, or `ms` of play have passed at the
    // game's pace (Speed, or 30 ms under the fast drop); then Finish Game if it still runs.
    TReplay Play(long long steps, long long ms) {
        const int speed = static_cast<int>(replay_.Start[TPlaySetting::Speed]);
        long long elapsed = 0, taken = 0;
        bool fast = false;
        while (rules_.InGame() && taken < steps && elapsed < ms) {
            // `fast` stays set until the shape has landed, so a shape is placed only once.
            if (rules_.TakesMoves() && rules_.Current().Y == 0 && !fast) {
                Place();
                Act({TPlayAction::FastDrop});
                fast = true;
            }
            Act({TPlayAction::Step});
            elapsed += fast ? 30 : speed;
            ++taken;
            // No active shape means the last one has landed. Release is not sent once the game is
            // over, since playback refuses events after the end.
            if (fast && rules_.InGame() && !rules_.Current().Active) {
                Act({TPlayAction::Release});
                fast = false;
            }
        }
        // A replay that stops without an end would not verify.
        if (rules_.InGame())
            Act({TPlayAction::Finish});
        replay_.Score = rules_.Score();
        replay_.Lines = rules_.Lines();
        return replay_;
    }

  private:
    // Records the event whether or not the rules take it, so callers must send only what they
    // would take.
    void Act(const TPlayEvent &e) {
        replay_.Events.push_back(e);
        rules_.Apply(e);
    }

    // Rows above the board are not tested: Place starts at y = 0 and only goes down. The bounds
    // come before IsFilled, so it is asked only about cells on the board.
    bool Fits(const TFigCells &cells, int x, int y) const {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (cells[i][j].Filled &&
                    (x + i < 0 || x + i >= rules_.Width() || y + j >= rules_.Height() ||
                     rules_.Field().IsFilled(x + i, y + j)))
                    return false;
        return true;
    }

    // Lower is better: rows kept, height, holes.
    double Cost(const TFigCells &cells, int x, int y) const {
        // Works on a copy of the board and expects a place that Fits accepted, as the cells are
        // written unchecked.
        const int w = rules_.Width(), h = rules_.Height();
        std::vector<std::vector<bool>> grid(w, std::vector<bool>(h));
        for (int c = 0; c < w; ++c)
            for (int r = 0; r < h; ++r)
                grid[c][r] = rules_.Field().IsFilled(c, r);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (cells[i][j].Filled)
                    grid[x + i][y + j] = true;
        int full = 0, height = 0, holes = 0, bumps = 0, highest = 0, last = -1;
        for (int r = 0; r < h; ++r) {
            bool rowFull = true;
            for (int c = 0; c < w; ++c)
                rowFull = rowFull && grid[c][r];
            full += rowFull;
        }
        for (int c = 0; c < w; ++c) {
            int top = h;
            for (int r = 0; r < h; ++r)
                if (grid[c][r]) {
                    top = r;
                    break;
                }
            height += h - top;
            highest = std::max(highest, h - top);
            if (last >= 0)
                bumps += std::abs(last - (h - top));
            last = h - top;
            for (int r = top; r < h; ++r)
                holes += !grid[c][r];
        }
        // Full rows are counted but not taken out. Four columns, each two high without holes, cost
        // 0.5 * 8 + 2.0 * 2 - 8.0 * 2 = -8.
        return 0.5 * height + bumps + 4.0 * holes + 2.0 * highest - 8.0 * full;
    }

    void Place() {
        TFigCells cells = rules_.Current().Cells;
        int bestTurns = 0, bestX = rules_.Current().X;
        double best = 1e18;
        for (int turns = 0; turns < 4; ++turns) {
            for (int x = 0; x < rules_.Width(); ++x) {
                if (!Fits(cells, x, 0))
                    continue;
                int y = 0;
                while (Fits(cells, x, y + 1))
                    ++y;
                const double cost = Cost(cells, x, y);
                // Strictly less, so a tie goes to fewer turns, then to the column further left. If
                // nothing fits, the shape stays where it is.
                if (cost < best) {
                    best = cost;
                    bestTurns = turns;
                    bestX = x;
                }
            }
            RotateFigure(cells);
        }
        // Turns come first, because bestX was worked out for the turned shape.
        for (int i = 0; i < bestTurns; ++i)
            Act({TPlayAction::Turn});
        // MoveLeft already moves the shape, so the event is recorded directly; Act would move it
        // twice. A blocked move ends the loop unrecorded.
        while (rules_.Current().X > bestX && rules_.MoveLeft())
            replay_.Events.push_back({TPlayAction::Left});
        while (rules_.Current().X < bestX && rules_.MoveRight())
            replay_.Events.push_back({TPlayAction::Right});
    }

    TGameRules rules_;
    TReplay replay_;
};
