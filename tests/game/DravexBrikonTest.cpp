/*
 * Checks the game control as a player and the window meet it: scoring, landing, moves, keys,
 * timer, sounds, events and stored properties. Tests on the fixture start a game, lay the bottom
 * rows from strings ('#' filled, '.' empty), place a shape and drive it with Step or with keys.
 * They then compare the board, the score and the recorded sounds and events. An active shape falls
 * or lands on a Step, and with none active the Step brings in the next one, so several tests clear
 * Active to reach that moment. Tests that depend on the timer wait in real time.
 */
#include "GameFixture.h"

#include "game/picture/BlockDrawing.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using Rules = GameFixture;

// Rows completed by one landing and the points they earn together.
struct RowsCase {
    int full;
    int score;
};

class RowScoring : public GameFixture, public testing::WithParamInterface<RowsCase> {};

// A standing bar dropped into a well in column 0 fills the bottom `full` rows.
TEST_P(RowScoring, RemovedRowsScoreAndCount) {
    const RowsCase c = GetParam();
    StartGame();
    std::vector<std::string> rows(4, ".#.#.#.#.#");
    // Fills the lowest `full` rows but for column 0, which the bar closes. The rows above keep
    // further gaps, so the bar cannot complete them.
    for (int i = 0; i < c.full; ++i)
        rows[3 - i] = ".#########";
    LayBoard(rows);
    // Starting from 7 points and 3 lines shows that a landing adds to the totals instead of
    // setting them: two rows give 7 + 28 = 35 points and 5 lines.
    kt->SetGameScore(7);
    kt->SetLinesDown(3);
    // Mask 0 without turns is the standing bar, four rows tall. Placed on the floor, it lands on
    // the very next step.
    PlaceShape(0, 0, 0, kt->Height() - 4);
    kt->Step();
    EXPECT_EQ(kt->GameScore(), 7 + c.score);
    EXPECT_EQ(kt->LinesDown(), 3 + c.full);
    // The line sound replaces the sound of the landing, and the score is reported once however
    // many rows went.
    EXPECT_EQ(sounds, std::vector<TGameSound>{TGameSound::Line});
    EXPECT_EQ(events, std::vector<std::string>{"score"});
    // What stays is the partial rows with the bar's blocks, at the bottom.
    std::vector<std::string> expected(4 - c.full, "##.#.#.#.#");
    expected.insert(expected.begin(), c.full, "..........");
    EXPECT_EQ(BoardRows(4), expected);
}

// Rows removed together are worth more than one by one: two give 28 rather than 20, four give 80
// rather than 40.
INSTANTIATE_TEST_SUITE_P(OneToFour, RowScoring,
                         testing::Values(RowsCase{1, 10}, RowsCase{2, 28}, RowsCase{3, 52},
                                         RowsCase{4, 80}));

TEST_F(Rules, LandingWithoutFullRowPlaysTheBlockSound) {
    StartGame();
    LayBoard({"##.#######"});
    PlaceShape(1, 0, 4, kt->Height() - 4); // a square two rows above the row, off the gap
    // With 22 rows the square goes from row 18 to 19 and then rests on row 21. Resting does not
    // end its play; the second step does.
    kt->Step();
    EXPECT_TRUE(kt->Current().Active) << "it could still fall one row";
    kt->Step();
    EXPECT_FALSE(kt->Current().Active);
    EXPECT_EQ(kt->GameScore(), 0);
    EXPECT_EQ(kt->LinesDown(), 0);
    EXPECT_EQ(sounds, std::vector<TGameSound>{TGameSound::Block});
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(kt->TimerEnabled());
}

TEST_F(Rules, PartialRowBetweenTwoFullRowsClosesUp) {
    StartGame();
    LayBoard({
        "..#.......",
        ".#........",
        ".##.......",
        ".#########",
        ".#.#.#.#.#",
        ".#########",
    });
    // The bar fills column 0 of the lower four rows, which completes the fourth and the sixth row
    // of the layout. The partial row between them drops by one and the rows above by two.
    PlaceShape(0, 0, 0, kt->Height() - 4);
    kt->Step();
    EXPECT_EQ(BoardRows(6), (std::vector<std::string>{
                                "..........",
                                "..........",
                                "..#.......",
                                ".#........",
                                "###.......",
                                "##.#.#.#.#",
                            }));
    EXPECT_EQ(kt->GameScore(), 28);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < kt->Width(); ++c)
            EXPECT_FALSE(kt->Field().IsFilled(c, r));
}

TEST_F(Rules, MovedBlocksKeepTheirImages) {
    StartGame();
    LayBoard({"..#.......", ".#########"});
    // The block sits one row above the row that goes, so it ends on the bottom row with the
    // picture it had.
    const QImage image = kt->Field().GetCell(2, kt->Height() - 2).Image;
    PlaceShape(0, 0, 0, kt->Height() - 4);
    kt->Step();
    EXPECT_EQ(kt->Field().GetCell(2, kt->Height() - 1).Image, image);
}

TEST_F(Rules, LandingInTheTopRowEndsTheGameWithoutRemovingRows) {
    StartGame();
    // Rows 0 and 1 full but for the square's two columns; row 2 blocks its fall.
    for (int c = 0; c < kt->Width(); ++c) {
        if (c == 4 || c == 5)
            continue;
        kt->Board().PutBlock(c, 0, {true, 0x808080, 0});
        kt->Board().PutBlock(c, 1, {true, 0x808080, 0});
    }
    kt->Board().PutBlock(4, 2, {true, 0x808080, 0});
    // The square fits the gap at columns 4 and 5 and completes rows 0 and 1. The game is over all
    // the same, so those rows are neither removed nor scored.
    PlaceShape(1, 0, 4, 0);
    kt->Step();
    EXPECT_EQ(kt->State(), gsOver);
    EXPECT_FALSE(kt->TimerEnabled());
    EXPECT_FALSE(kt->Current().Active);
    EXPECT_EQ(sounds, std::vector<TGameSound>{TGameSound::GameOver});
    EXPECT_EQ(events, std::vector<std::string>{"over"});
    EXPECT_EQ(kt->GameScore(), 0);
    for (int c = 0; c < kt->Width(); ++c)
        EXPECT_TRUE(kt->Field().IsFilled(c, 0)) << "row 0 stays, column " << c;
}

TEST_F(Rules, NewShapeComesInOverFilledCellsAndOnlyTheNextStepLands) {
    StartGame();
    kt->Current().Active = false;
    // A copy, since the step below makes this shape the current one and draws another as the next.
    TFigure next = kt->Next();
    for (int c = 0; c < kt->Width(); ++c)
        kt->Board().PutBlock(c, 1, {true, 0x808080, 0}); // right under the spawn row
    // Coming in is not checked against the board: a shape taller than one row overlaps row 1 and
    // play goes on. The step after that finds no way down and ends the game.
    kt->Step();
    EXPECT_TRUE(kt->Current().Active);
    EXPECT_EQ(kt->Current().X, next.X);
    EXPECT_EQ(kt->Current().Y, 0);
    EXPECT_EQ(kt->State(), gsRunning);
    kt->Step();
    EXPECT_EQ(kt->State(), gsOver);
}

TEST_F(Rules, ShapesComeInCentredInRowZero) {
    // Half of the columns left over, rounded up: width 3 leaves 7 of 10, so the shape starts at
    // column 4, and width 1 leaves 9, so it starts at 5.
    const std::map<int, int> columnOfWidth = {{1, 5}, {2, 4}, {3, 4}, {4, 3}};
    std::map<int, int> seen;
    // Tries seeds until shapes of all four widths have come up. The limit keeps a width that never
    // comes from looping for ever; the last check then fails.
    for (std::uint64_t seed = 1; seen.size() < 4 && seed < 500; ++seed) {
        kt->SeedRandom(seed);
        kt->NewGame();
        const TFigure &next = kt->Next();
        const int w = FigureWidth(next.Cells);
        EXPECT_EQ(next.X, columnOfWidth.at(w)) << "width " << w;
        EXPECT_EQ(next.Y, 0);
        EXPECT_TRUE(next.Active);
        seen[w] = next.X;
    }
    EXPECT_EQ(seen.size(), 4u);
}

// One key pressed against a prepared board, and whether the shape may follow it.
struct MoveCase {
    const char *name;
    std::vector<std::string> board;  // bottom rows
    int mask, turns, x, yFromBottom; // the shape's place: its top row counted from the bottom
    Qt::Key key;
    bool moves;
};

class Moves : public GameFixture, public testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, AreTakenOrRefusedWhole) {
    const MoveCase &c = GetParam();
    StartGame();
    LayBoard(c.board);
    PlaceShape(c.mask, c.turns, c.x, kt->Height() - c.yFromBottom);
    // Copied, because Current gives access to the shape that the key is about to change.
    const TFigure before = kt->Current();
    const int paints = kt->PaintCount();
    QTest::keyClick(kt, c.key);
    const TFigure &after = kt->Current();
    bool same = after.X == before.X && after.Y == before.Y;
    // Compares the filled cells of the 4 by 4 grid, so that a turn counts as a change although X
    // and Y stay.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            same = same && after.Cells[x][y].Filled == before.Cells[x][y].Filled;
    EXPECT_EQ(!same, c.moves) << c.name;
    // A refused move must not repaint, and one that is taken must.
    EXPECT_EQ(kt->PaintCount() > paints, c.moves) << c.name;
    EXPECT_EQ(after.Y, before.Y) << c.name << ": nothing moves down or up";
    if (c.key == Qt::Key_Up) {
        EXPECT_EQ(after.X, before.X) << c.name << ": a turn never shifts the shape";
    }
}

// Mask 1 is the two-wide square, so at column 8 it touches the wall. A standing bar at column 7
// would need columns 7 to 10 when turned, one past the edge. A lying bar in the bottom row has no
// room for the four rows it needs upright.
INSTANTIATE_TEST_SUITE_P(
    Table, Moves,
    testing::Values(MoveCase{"left at column 0", {}, 1, 0, 0, 6, Qt::Key_Left, false},
                    MoveCase{"left into a block", {"#........."}, 0, 0, 1, 4, Qt::Key_Left, false},
                    MoveCase{"left free", {}, 0, 0, 3, 6, Qt::Key_Left, true},
                    MoveCase{"right at the wall", {}, 1, 0, 8, 6, Qt::Key_Right, false},
                    MoveCase{
                        "right into a block", {"....#....."}, 1, 0, 2, 2, Qt::Key_Right, false},
                    MoveCase{"right free", {}, 1, 0, 7, 6, Qt::Key_Right, true},
                    MoveCase{"turn past the right edge", {}, 0, 0, 7, 8, Qt::Key_Up, false},
                    MoveCase{"turn past the bottom", {}, 0, 1, 0, 1, Qt::Key_Up, false},
                    MoveCase{"turn onto a block",
                             {"..........", "..........", "..........", "#........."},
                             0,
                             1,
                             0,
                             4,
                             Qt::Key_Up,
                             false},
                    MoveCase{"turn free", {}, 0, 1, 0, 6, Qt::Key_Up, true}),
    [](const testing::TestParamInfo<MoveCase> &info) {
        // Test names may hold only letters, digits and underscores, so "left free" becomes
        // left_free. The cast is needed because isalnum is undefined for negative values.
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Whether the control takes a key from the window's shortcuts.
bool TakesShortcutKey(TDravexBrikon *kt, Qt::Key key) {
    // Qt sends this event before it looks for a shortcut; a widget that accepts it gets the key as
    // an ordinary press. Starting out ignored, the event ends accepted only if something on its
    // way accepted it.
    QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier);
    override.ignore();
    QCoreApplication::sendEvent(kt, &override);
    return override.isAccepted();
}

TEST_F(Rules, KeysTakenFromTheWindowByState) {
    const std::vector<Qt::Key> five = {Qt::Key_Space, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right,
                                       Qt::Key_Down};
    for (Qt::Key k : five)
        EXPECT_FALSE(TakesShortcutKey(kt, k)) << "idle, key " << k;
    StartGame();
    for (Qt::Key k : five)
        EXPECT_TRUE(TakesShortcutKey(kt, k)) << "running, key " << k;
    EXPECT_FALSE(TakesShortcutKey(kt, Qt::Key_F2));
    EXPECT_FALSE(TakesShortcutKey(kt, Qt::Key_PageDown));
    kt->Pause();
    EXPECT_TRUE(TakesShortcutKey(kt, Qt::Key_Space));
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        EXPECT_FALSE(TakesShortcutKey(kt, k)) << "paused, key " << k;
    // The second call resumes the game, so what follows is tested in a running one.
    kt->Pause();
    kt->Current().Active = false; // between a landing and the next step
    EXPECT_FALSE(TakesShortcutKey(kt, Qt::Key_Space));
}

// A pad's command the control does not take runs the window's item instead, so what Press
// answers must be what the control did, as for the command's key.
TEST_F(Rules, CommandsTakenByState) {
    using C = TCommand;
    // `enter` brings the control into the state from whatever the previous round left; `taken`
    // lists the commands it must then answer with true.
    struct TStateCase {
        const char *name;
        void (*enter)(TDravexBrikon *);
        std::vector<TCommand> taken;
    };
    const TStateCase states[] = {
        {"idle", [](TDravexBrikon *) {}, {}},
        {"running", [](TDravexBrikon *kt) { kt->NewGame(); },
         {C::MoveLeft, C::MoveRight, C::Turn, C::Drop, C::Pause}},
        {"paused",
         [](TDravexBrikon *kt) {
             kt->NewGame();
             kt->Pause();
         },
         {C::Pause}},
        {"between a landing and the next shape",
         [](TDravexBrikon *kt) {
             kt->NewGame();
             kt->Current().Active = false;
         },
         {}},
        {"over",
         [](TDravexBrikon *kt) {
             kt->NewGame();
             kt->GameOver();
         },
         {}},
        {"watched", [](TDravexBrikon *kt) { kt->StartDriven(TPlayStart{}); }, {}},
    };
    for (const TStateCase &state : states)
        for (std::size_t i = 0; i < kCommandCount; ++i) {
            const auto command = static_cast<TCommand>(i);
            SCOPED_TRACE(testing::Message() << state.name << ", " << kCommandNames[i]);
            // Entered anew for each command, since a command that was taken, such as Pause or
            // Drop, changes the state for the next one.
            state.enter(kt);
            const TGameState before = kt->State();
            const int x = kt->Current().X;
            const bool taken = kt->Press(command, false);
            EXPECT_EQ(taken, std::find(state.taken.begin(), state.taken.end(), command) !=
                                 state.taken.end());
            // Answering false promises that nothing was done, so that the window's item can run
            // without the command acting twice.
            if (!taken) {
                EXPECT_EQ(kt->State(), before);
                EXPECT_EQ(kt->Current().X, x);
            }
            // Pairs the press with a release, so that no command is still held when the next one
            // is tried.
            kt->Release(command);
        }
}

TEST_F(Rules, PausedArrowsMoveNothingAndSpaceResumesWithAStep) {
    StartGame();
    QTest::keyClick(kt, Qt::Key_Space);
    EXPECT_EQ(kt->State(), gsPaused);
    EXPECT_FALSE(kt->TimerEnabled());
    const TFigure before = kt->Current();
    QTest::keyClick(kt, Qt::Key_Left);
    QTest::keyClick(kt, Qt::Key_Right);
    QTest::keyClick(kt, Qt::Key_Up);
    EXPECT_EQ(kt->Current().X, before.X);
    QTest::keyClick(kt, Qt::Key_Space);
    EXPECT_EQ(kt->State(), gsRunning);
    // Resuming takes a step at once instead of waiting for the timer, hence one row lower.
    EXPECT_EQ(kt->Current().Y, before.Y + 1);
    EXPECT_TRUE(kt->TimerEnabled());
}

// Adds a rival for Space: an action of the window that counts how often it is triggered. The
// window has to be active and the control focused, or the shortcut would not be considered as it
// is in real use.
class WindowShortcuts : public GameFixture {
  protected:
    void SetUp() override {
        auto *pause = new QAction(&window);
        pause->setShortcut(Qt::Key_Space);
        window.addAction(pause);
        QObject::connect(pause, &QAction::triggered, [this] { ++pauseShortcuts; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        kt->setFocus();
    }
    int pauseShortcuts = 0;
};

TEST_F(WindowShortcuts, SpaceReachesTheWindowOnlyWithoutAShapeInPlay) {
    StartGame();
    QTest::keyClick(kt, Qt::Key_Space);
    EXPECT_EQ(kt->State(), gsPaused);
    EXPECT_EQ(pauseShortcuts, 0);
    // A press right after a release of the same key is a held key repeating, so wait.
    const int tap = 60;
    QTest::keyClick(kt, Qt::Key_Space, Qt::NoModifier, tap);
    EXPECT_EQ(kt->State(), gsRunning);
    // With no shape in play the control leaves Space to the window. The action here merely counts,
    // so the game stays running.
    kt->Current().Active = false;
    QTest::keyClick(kt, Qt::Key_Space, Qt::NoModifier, tap);
    EXPECT_EQ(pauseShortcuts, 1);
    EXPECT_EQ(kt->State(), gsRunning);
}

// X11 repeats a held key, as presses marked as repeats or as release and press pairs.
struct HeldSpace {
    const char *name;
    bool marked;
};

class HeldSpaceKey : public WindowShortcuts, public testing::WithParamInterface<HeldSpace> {};

TEST_P(HeldSpaceKey, TogglesOncePerPress) {
    StartGame();
    const int row = kt->Current().Y;
    const bool marked = GetParam().marked;
    // The real press, which pauses. What follows up to the last release is one key being held.
    QTest::simulateEvent(kt, true, Qt::Key_Space, Qt::NoModifier, " ", false);
    ASSERT_EQ(kt->State(), gsPaused);
    // An odd number on purpose: if the five repeats counted as presses, the game would end up
    // running, and its three resumes would have moved the shape down three rows.
    for (int i = 0; i < 5; ++i) {
        QTest::simulateEvent(kt, false, Qt::Key_Space, Qt::NoModifier, " ", marked);
        QTest::simulateEvent(kt, true, Qt::Key_Space, Qt::NoModifier, " ", marked);
    }
    QTest::simulateEvent(kt, false, Qt::Key_Space, Qt::NoModifier, " ", false);
    EXPECT_EQ(kt->State(), gsPaused);
    EXPECT_EQ(kt->Current().Y, row) << "every resume steps once";
    EXPECT_EQ(pauseShortcuts, 0);
    QTest::keyClick(kt, Qt::Key_Space, Qt::NoModifier, 60); // a later press is a new press
    EXPECT_EQ(kt->State(), gsRunning);
    EXPECT_EQ(kt->Current().Y, row + 1);
    // The repeat filter is for Space alone: a press and a marked repeat of Left move two columns.
    // Shapes come in at column 3 or further right, so there is room for both.
    const int column = kt->Current().X; // a held arrow still repeats
    QTest::simulateEvent(kt, true, Qt::Key_Left, Qt::NoModifier, "", false);
    QTest::simulateEvent(kt, true, Qt::Key_Left, Qt::NoModifier, "", true);
    EXPECT_EQ(kt->Current().X, column - 2);
}

INSTANTIATE_TEST_SUITE_P(Repeats, HeldSpaceKey,
                         testing::Values(HeldSpace{"Marked", true}, HeldSpace{"Unmarked", false}),
                         [](const testing::TestParamInfo<HeldSpace> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(Rules, DownDropsFastUntilAKeyIsReleased) {
    kt->SetSpeed(500);
    StartGame();
    QTest::keyPress(kt, Qt::Key_Down);
    EXPECT_EQ(kt->TimerInterval(), TDravexBrikon::kFastDropInterval);
    // A release followed at once by a press of the same key is a held key repeating.
    QTest::keyRelease(kt, Qt::Key_Down);
    QTest::keyPress(kt, Qt::Key_Down);
    // Long enough for the release to have taken effect, had the press after it not cancelled it.
    QTest::qWait(100);
    EXPECT_EQ(kt->TimerInterval(), TDravexBrikon::kFastDropInterval);
    // Releasing another key ends the fast drop too.
    QTest::keyRelease(kt, Qt::Key_Left);
    // A release counts only after a short delay, in which a repeat could still follow, so the
    // interval is polled rather than read at once.
    QTRY_COMPARE_WITH_TIMEOUT(kt->TimerInterval(), 500, 2000);
    QTest::keyPress(kt, Qt::Key_Down);
    QTest::keyRelease(kt, Qt::Key_Down);
    QTRY_COMPARE_WITH_TIMEOUT(kt->TimerInterval(), 500, 2000);
}

TEST_F(Rules, HeldDownBringsStepsMuchFasterThanSpeed) {
    kt->SetSpeed(1000);
    StartGame();
    const int paints = kt->PaintCount(); // every step paints
    QTest::keyPress(kt, Qt::Key_Down);
    // Runs on the real timer; the wait is shorter than one interval at Speed, so normal falling
    // cannot bring the steps counted below. At 30 ms there is time for about 23.
    QTest::qWait(700);
    QTest::keyRelease(kt, Qt::Key_Down);
    // At 30 ms a step even a slow machine steps several times in 700 ms; at Speed, not once.
    EXPECT_GE(kt->PaintCount() - paints, 5);
}

TEST_F(Rules, NewGameDuringAGameStartsAfresh) {
    StartGame();
    LayBoard({"#########."});
    kt->SetGameScore(99);
    kt->SetLinesDown(5);
    kt->NewGame();
    EXPECT_EQ(BoardRows(1), std::vector<std::string>{".........."});
    EXPECT_EQ(kt->GameScore(), 0);
    EXPECT_EQ(kt->LinesDown(), 0);
    // Starting over reports both the start and the score, which went back from 99 to 0.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "score"}));
    EXPECT_EQ(kt->State(), gsRunning);
    EXPECT_TRUE(kt->Current().Active);
    EXPECT_TRUE(kt->TimerEnabled());
}

TEST_F(Rules, FinishingDuringAPauseEndsLikeALanding) {
    StartGame();
    kt->Pause();
    // The fixture's records show one sound and one event, the same as when a shape lands in the
    // top row.
    kt->GameOver();
    EXPECT_EQ(kt->State(), gsOver);
    EXPECT_FALSE(kt->TimerEnabled());
    EXPECT_FALSE(kt->Current().Active);
    EXPECT_EQ(sounds, std::vector<TGameSound>{TGameSound::GameOver});
    EXPECT_EQ(events, std::vector<std::string>{"over"});
}

TEST_F(Rules, SoundsOffOrFailingNeverStopTheGame) {
    StartGame();
    kt->SetPlaySound(false);
    // Switching the sound off silences the hand-over, but the end of the game is still reported.
    kt->GameOver();
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(events, std::vector<std::string>{"over"});

    kt->SetPlaySound(true);
    // The exception has to be caught inside the control. If it left Step, the landing would break
    // off and the test would fail.
    kt->SetSoundHandOver([](TGameSound) { throw std::runtime_error("no device"); });
    StartGame();
    LayBoard({"##.#######"});
    PlaceShape(1, 0, 4, kt->Height() - 4);
    kt->Step();
    kt->Step();
    EXPECT_FALSE(kt->Current().Active);
    EXPECT_EQ(kt->State(), gsRunning);
}

TEST(GameControl, WithoutParentWindowGameOverOnlyEndsTheGame) {
    TDravexBrikon kt;
    // So slow that the timer cannot step during the test and add paints of its own.
    kt.SetSpeed(100000);
    int overs = 0;
    kt.SetOnGameOver([&](QObject *) { ++overs; });
    kt.NewGame();
    const int paints = kt.PaintCount();
    kt.GameOver();
    EXPECT_EQ(kt.State(), gsOver);
    EXPECT_FALSE(kt.TimerEnabled());
    // Without a parent window the state changes, but the handler is not called and nothing is
    // repainted.
    EXPECT_EQ(overs, 0);
    EXPECT_EQ(kt.PaintCount(), paints);
}

TEST(GameControl, DestroyedDuringAGameRaisesNothing) {
    int overs = 0;
    {
        QWidget window;
        // Owned by the window, so the end of the block destroys it in the middle of a running
        // game.
        auto *kt = new TDravexBrikon(&window);
        kt->SetSpeed(10);
        kt->SetOnGameOver([&](QObject *) { ++overs; });
        kt->NewGame();
        // About five ticks at 10 ms, so the timer is really going when the window is destroyed.
        QTest::qWait(50);
    }
    QTest::qWait(50); // a forgotten tick must find nobody
    EXPECT_EQ(overs, 0);
}

TEST_F(Rules, BooleanSettersWithTheSameValueDoNotRepaint) {
    const std::vector<std::function<void(bool)>> setters = {
        [this](bool on) { kt->SetGradient(on); },
        [this](bool on) { kt->SetHighlightPath(on); },
        [this](bool on) { kt->SetFramedBlock(on); },
    };
    // All three settings start out true, so the first call changes nothing. The last one puts the
    // setting back for the tests of the other setters.
    for (const auto &set : setters) {
        int paints = kt->PaintCount();
        set(true);
        EXPECT_EQ(kt->PaintCount(), paints);
        set(false);
        EXPECT_EQ(kt->PaintCount(), paints + 1);
        set(true);
    }
    int paints = kt->PaintCount();
    // Unlike the switches above, these three repaint even when the value is the same: three calls,
    // three paints.
    kt->SetGameScore(kt->GameScore());
    kt->SetSeparator(kt->Separator());
    kt->SettxtOver(kt->txtOver());
    EXPECT_EQ(kt->PaintCount(), paints + 3);
    // Sound and colour set do not alter what is on show, so changing them must not paint.
    kt->SetPlaySound(false);
    kt->SetFigColorSet(fcsDark);
    EXPECT_EQ(kt->PaintCount(), paints + 3);
}

TEST_F(Rules, BlockSizeDuringAGameRedrawsTheBoard) {
    StartGame();
    LayBoard({"#..#......"});
    // Changed before the size, so the redrawn cells have to follow the new look as well as the new
    // size.
    kt->SetFramedBlock(false);
    kt->SetBlockSize(24);
    const TFieldCell &cell = kt->Field().GetCell(3, kt->Height() - 1);
    ASSERT_EQ(cell.Image.size(), QSize(24, 24));
    QImage expected(24, 24, QImage::Format_BGR888);
    // Drawn with the cell's own colour and angle: a resize keeps both and renders the block again
    // rather than scaling the old picture.
    DrawBlock(expected, 0, 0, 24, 24, cell.Color, true, false, cell.Angle);
    EXPECT_EQ(cell.Image, expected);
    // Column 1 is empty, but its image must have the new size too.
    EXPECT_EQ(kt->Field().GetCell(1, kt->Height() - 1).Image.size(), QSize(24, 24));
}

TEST_F(Rules, SizeFollowsBlockSizeAndBoard) {
    window.show();
    // The height is 22 blocks and the width 14 blocks plus 6 pixels: at 16 that is 22 * 16 = 352
    // and 14 * 16 + 6 = 230.
    for (auto [block, w, h] : {std::tuple{8, 118, 176}, {16, 230, 352}, {24, 342, 528}}) {
        kt->SetBlockSize(block);
        EXPECT_EQ(kt->size(), QSize(w, h)) << block;
        // The background is checked once the pending events have been handled, the control's own
        // size before that.
        QCoreApplication::processEvents();
        EXPECT_EQ(kt->BackgroundImage().size(), QSize(w, h)) << block;
    }
    kt->resize(50, 50); // anybody else's size is put right at once
    EXPECT_EQ(kt->size(), QSize(342, 528));
}

TEST(GameControl, StartsWithItsDocumentedSettings) {
    TDravexBrikon kt;
    EXPECT_EQ(kt.State(), gsIdle);
    EXPECT_EQ(kt.Width(), 10);
    EXPECT_EQ(kt.Height(), 22);
    EXPECT_EQ(kt.BlockSize(), 16);
    EXPECT_EQ(kt.Speed(), 500);
    // The timer has its interval from Speed before the first game, though it is not running yet.
    EXPECT_EQ(kt.TimerInterval(), 500);
    EXPECT_FALSE(kt.TimerEnabled());
    EXPECT_EQ(kt.Separator(), clGray);
    EXPECT_EQ(kt.Background()->Color1(), clBlack);
    EXPECT_EQ(kt.Background()->Color2(), RGBColor(89, 89, 89));
    EXPECT_EQ(kt.Background()->Angle(), -135);
    EXPECT_EQ(kt.txtStart(), "Press \"F2\" key to start");
    EXPECT_EQ(kt.txtOver(), "Game Over!");
    EXPECT_EQ(kt.Font()->Color(), clWhite);
    EXPECT_EQ(kt.FigColorSet(), fcsBright);
    EXPECT_TRUE(kt.Gradient() && kt.FramedBlock() && kt.HighlightPath() && kt.PlaySound());
    EXPECT_EQ(kt.PaintCount(), 0) << "construction notifies nobody";
}

TEST(GameControl, PublishesItsPropertiesInStoredOrder) {
    const QMetaObject &meta = TDravexBrikon::staticMetaObject;
    std::vector<std::string> names;
    // Starts at the offset to leave out the properties inherited from Qt's classes. The rest come
    // in the order of their declarations, so moving a declaration changes this list.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names.push_back(meta.property(i).name());
    const std::vector<std::string> expected = {
        "Left",        "Top",         "Width",       "Height",    "Background",  "GameScore",
        "BlockSize",   "Speed",       "LinesDown",   "Separator", "Gradient",    "HighlightPath",
        "FramedBlock", "txtScore",    "txtStart",    "txtPaused", "txtOver",     "txtNext",
        "sndBlock",    "sndLine",     "sndGameOver", "PlaySound", "FigColorSet", "OnScore",
        "OnGameOver",  "OnGameStart", "Font",        "Visible"};
    EXPECT_EQ(names, expected);
    QMetaProperty colorSet = meta.property(meta.indexOfProperty("FigColorSet"));
    // The enumeration must be known to Qt's meta system, or its values could not be turned into
    // names such as "fcsBright".
    ASSERT_TRUE(colorSet.isEnumType());
    EXPECT_STREQ(colorSet.enumerator().valueToKey(fcsBright), "fcsBright");
}

TEST(GameControl, StoredSettingsOutsideTheLimitsAreHeldInThem) {
    TDravexBrikon kt;
    kt.SetWidth(0);
    kt.SetHeight(-7);
    kt.SetBlockSize(100000);
    EXPECT_EQ(kt.Width(), TDravexBrikon::kMinBoard);
    EXPECT_EQ(kt.Height(), TDravexBrikon::kMinBoard);
    EXPECT_EQ(kt.BlockSize(), TDravexBrikon::kMaxBlockSize);
    // Keeps the timer out of the way, so that the game advances by the steps below alone.
    kt.SetSpeed(1000000);
    kt.NewGame();
    // Even the smallest board has to be playable to its end. The bound turns a game that never
    // ends into a failure instead of a hang.
    for (int i = 0; i < 200 && kt.State() == gsRunning; ++i)
        kt.Step();
    EXPECT_EQ(kt.State(), gsOver);
}

} // namespace
