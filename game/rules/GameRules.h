#pragma once

#include "game/rules/Board.h"
#include "game/rules/Figure.h"
#include "game/rules/GameEnums.h"
#include "game/rules/PlayEvents.h"
#include "game/rules/Random.h"

#include <cstdint>
#include <optional>

// The rules of a game, with no window and no event loop: the board, the falling and the next
// shape, moves, turns, landing, full rows, score and state. Whoever runs them calls Step at
// each tick and the moves on keys, and shows the result; pictures of the board follow it
// through its watcher. They need nothing of Qt Gui.
class TGameRules {
  public:
    // What a step did; after Landed, LastRows tells how many rows it removed.
    enum class TStep { Entered, Fell, Landed, Ended };
    // What an event of a game did.
    struct TApplied {
        bool Moved = false;           // the falling shape moved or turned
        std::optional<TStep> Stepped; // a step, or resuming, which steps at once
    };

    TGameRules() : random_(TRandom::FromClock()) {}
    TGameRules(const TGameRules &) = delete;
    TGameRules &operator=(const TGameRules &) = delete;

    // An empty board, the next shape made, score 0, running, and the first step taken; a game
    // in progress is replaced. The shapes come from `seed` alone.
    void NewGame(std::uint64_t seed);
    // Brings in the next shape, lets the falling one drop a row, or lands it. A landing in the
    // top row ends the game.
    TStep Step();
    // False when refused; a refused move changes nothing.
    bool MoveLeft();
    bool MoveRight();
    bool Turn();
    // Acts on a recorded event as the control did when it recorded it: the one reading of
    // events that both playing and checking a game use. Whether the game takes the event at
    // this point is TakesEvent's to say. The pace and the look leave the rules as they are.
    TApplied Apply(const TPlayEvent &event);
    // The moves and the fast drop act only while a shape falls in a running game.
    bool TakesMoves() const { return current_.Active && state_ == gsRunning; }
    bool InGame() const { return state_ == gsRunning || state_ == gsPaused; }
    // The row the falling shape's matrix would stand at once dropped as far as it goes: its own
    // row when it cannot fall.
    int LandingY() const;
    // Running <-> paused, without the step that resuming takes (Apply takes it).
    void TogglePause() { state_ = state_ == gsRunning ? gsPaused : gsRunning; }
    // The game is over; the landed blocks stay.
    void End();
    void Reseed(std::uint64_t seed) { random_ = TRandom(seed); }

    const TGameState &State() const { return state_; }
    const int &Width() const { return width_; }
    const int &Height() const { return height_; }
    const int &Score() const { return score_; }
    const int &Lines() const { return lines_; }
    int LastRows() const { return lastRows_; }
    long long StepCount() const { return stepCount_; }
    TFigColorSet FigColorSet() const { return figColorSet_; }
    // Dimensions apply from the next new game on; the caller keeps them in range.
    void SetWidth(int width) { width_ = width; }
    void SetHeight(int height) { height_ = height; }
    void SetScore(int score) { score_ = score; }
    void SetLines(int lines) { lines_ = lines; }
    void SetFigColorSet(TFigColorSet set) { figColorSet_ = set; }

    TBoard &Field() { return field_; }
    const TBoard &Field() const { return field_; }
    TFigure &Current() { return current_; }
    const TFigure &Current() const { return current_; }
    TFigure &Next() { return next_; }
    const TFigure &Next() const { return next_; }

  private:
    void MakeNext();
    bool CanFall() const { return FitsAt(current_.Y + 1); }
    // The falling shape, in its column, would lie on no block and within the board at `row`.
    bool FitsAt(int row) const;
    bool Land(); // false when the landing ended the game
    int RemoveFullRows();

    TBoard field_;
    TRandom random_;
    TGameState state_ = gsIdle;
    TFigure current_;
    TFigure next_;
    int score_ = 0;
    int lines_ = 0;
    int width_ = 10;
    int height_ = 22;
    int lastRows_ = 0;
    long long stepCount_ = 0;
    TFigColorSet figColorSet_ = fcsBright;
};

// Here, so that checking a replay, which applies every event of it, pays no call for each.
inline TGameRules::TApplied TGameRules::Apply(const TPlayEvent &event) {
    TApplied applied;
    switch (event.Action) {
    case TPlayAction::Step:
        applied.Stepped = Step();
        break;
    case TPlayAction::Left:
        applied.Moved = MoveLeft();
        break;
    case TPlayAction::Right:
        applied.Moved = MoveRight();
        break;
    case TPlayAction::Turn:
        applied.Moved = Turn();
        break;
    case TPlayAction::Pause:
        TogglePause();
        if (state_ == gsRunning)
            applied.Stepped = Step(); // resuming steps at once
        break;
    case TPlayAction::Finish:
        End();
        break;
    case TPlayAction::Seed:
        break; // never taken: the shapes come from the seed at the start alone
    case TPlayAction::Setting:
        if (event.Setting == TPlaySetting::FigColorSet)
            SetFigColorSet(static_cast<TFigColorSet>(event.Value));
        break; // the others change only what is drawn, or the pace
    case TPlayAction::FastDrop:
    case TPlayAction::Release:
        break; // the pace only: the steps themselves are recorded
    }
    return applied;
}
