// Games played through the real control, recorded, and played back by the rules alone: the same
// board after every step, and the same score.
#include "game/control/DravexBrikon.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayRecorder.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The whole of what the rules decide, as text; the control's board pictures and the rules' own
// board alike.
template <class TGame, class TField> std::string Snapshot(const TGame &game, const TField &field) {
    std::string s;
    for (int r = 0; r < field.Rows(); ++r)
        for (int c = 0; c < field.Columns(); ++c) {
            const auto &cell = field.GetCell(c, r);
            s += cell.Filled ? std::to_string(cell.Color) + ":" + std::to_string(cell.Angle) + " "
                             : ". ";
        }
    for (const TFigure *f : {&game.Current(), &game.Next()}) {
        s += f->Active ? "|on " : "|off ";
        s += std::to_string(f->X) + "," + std::to_string(f->Y) + " ";
        for (const auto &column : f->Cells)
            for (const TFigCell &cell : column)
                s += cell.Filled ? "#" + std::to_string(cell.Color) + "/" + std::to_string(cell.Angle)
                                 : ".";
    }
    return s + "|" + std::to_string(game.Score()) + "/" + std::to_string(game.Lines()) + "/" +
           std::to_string(static_cast<int>(game.State()));
}

// Tells the recorder, and counts the events, so that a snapshot can be tied to the event
// that came before it.
class CountingLog : public TPlayLog {
  public:
    void Started(const TPlayStart &start) override { recorder.Started(start); }
    void Acted(const TPlayEvent &event) override {
        recorder.Acted(event);
        ++events;
    }
    void Ended(int score, int lines) override { recorder.Ended(score, lines); }
    TReplayRecorder recorder;
    std::size_t events = 0;
};

// What the player does between steps, by a letter: L R U (turn), D (fast drop held for the
// next steps), u (keys let go), P (pause, and resume at the next letter), C S G F H B K W M
// (colour set, speed, gradient, frames, highlighted path, block size, background, landing
// shadow, shapes' marks changed).
struct PlayCase {
    const char *name;
    std::uint64_t seed;
    const char *pattern; // one letter per step, repeated; '.' does nothing
    bool finish;         // ends by "Finish Game" after `steps`, else plays until it ends by itself
    int steps;
    // A narrow board fills its rows even under keys pressed at random; it is asked to, so only
    // without the fast drop, whose steps come from the real timer and so vary from run to run.
    int width = 10;
    bool aidsOn = false; // the landing shadow and the marks on from the start
};

class RecordedGame : public testing::TestWithParam<PlayCase> {
  protected:
    RecordedGame() : kt(new TDravexBrikon(&window)) {
        kt->SeedRandom(GetParam().seed);
        kt->SetSpeed(60 * 60 * 1000); // the test gives the steps
        kt->SetPlaySound(false);
        kt->SetPlayLog(&log);
        kt->SetWidth(GetParam().width);
    }

    void Do(char letter, int n) {
        switch (letter) {
        case 'L':
            QTest::keyClick(kt, Qt::Key_Left);
            break;
        case 'R':
            QTest::keyClick(kt, Qt::Key_Right);
            break;
        case 'U':
            QTest::keyClick(kt, Qt::Key_Up);
            break;
        case 'D':
            QTest::keyPress(kt, Qt::Key_Down);
            break;
        case 'u':
            QTest::keyRelease(kt, Qt::Key_Down);
            QTest::qWait(40); // the release is taken once no repeat follows it
            break;
        case 'P':
            QTest::keyClick(kt, Qt::Key_Space); // taken only while a shape falls
            snapshots.push_back({log.events, Snapshot(kt->Rules(), kt->Field())});
            if (kt->State() == gsPaused)
                kt->Pause(); // as the window's action does
            break;
        case 'C':
            kt->SetFigColorSet(static_cast<TFigColorSet>(n % 4));
            break;
        case 'S':
            kt->SetSpeed(60 * 60 * 1000 - n);
            break;
        case 'G':
            kt->SetGradient(!kt->Gradient());
            break;
        case 'F':
            kt->SetFramedBlock(!kt->FramedBlock());
            break;
        case 'H':
            kt->SetHighlightPath(!kt->HighlightPath());
            break;
        case 'B':
            kt->SetBlockSize(n % 2 ? 8 : 16);
            break;
        case 'K':
            kt->Background()->SetColor1(static_cast<TColor>(n * 0x10101));
            kt->Background()->SetAngle(n);
            break;
        case 'W':
            kt->SetLandingShadow(!kt->LandingShadow());
            break;
        case 'M':
            kt->SetShapeMarks(!kt->ShapeMarks());
            break;
        }
        snapshots.push_back({log.events, Snapshot(kt->Rules(), kt->Field())});
    }

    QWidget window;
    TDravexBrikon *kt;
    CountingLog log;
    std::vector<std::pair<std::size_t, std::string>> snapshots; // after that many events
};

TEST_P(RecordedGame, PlaysBackToTheSameBoardAfterEveryStepAndTheSameScore) {
    const PlayCase &c = GetParam();
    kt->SetLandingShadow(c.aidsOn);
    kt->SetShapeMarks(c.aidsOn);
    kt->NewGame();
    snapshots.push_back({log.events, Snapshot(kt->Rules(), kt->Field())});
    const std::string pattern = c.pattern;
    for (int n = 0; n < c.steps && kt->State() == gsRunning; ++n) {
        Do(pattern[static_cast<std::size_t>(n) % pattern.size()], n);
        if (kt->State() != gsRunning)
            break;
        kt->Step();
        snapshots.push_back({log.events, Snapshot(kt->Rules(), kt->Field())});
    }
    if (c.finish) {
        ASSERT_EQ(kt->State(), gsRunning) << "the game ended before its Finish Game";
        kt->GameOver();
    }
    ASSERT_EQ(kt->State(), gsOver);
    const std::optional<TReplay> recorded = log.recorder.Finished();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->Score, kt->GameScore());

    // Through the file, as it would be kept.
    const TReplayRead read = DecodeReplay(EncodeReplay(*recorded));
    ASSERT_TRUE(read.Replay) << read.Error.toStdString();
    TGameRules rules; // no window, no pictures
    std::size_t event = 0, next = 0;
    while (next < snapshots.size() && snapshots[next].first == 0)
        ++next; // before any event: the first step of the new game is compared with the next
    auto compare = [&] {
        while (next < snapshots.size() && snapshots[next].first == event) {
            ASSERT_EQ(Snapshot(rules, rules.Field()), snapshots[next].second)
                << "after event " << event;
            ++next;
        }
    };
    const TReplayVerdict verdict = PlayReplay(*read.Replay, rules, [&](const TPlayEvent &) {
        ++event;
        compare();
    });
    EXPECT_TRUE(verdict.Verified()) << verdict.Error.toStdString();
    EXPECT_EQ(verdict.Reached, kt->GameScore());
    EXPECT_EQ(next, snapshots.size()) << "not every snapshot was compared";
    if (c.width < 10) {
        EXPECT_GT(kt->LinesDown(), 0) << "no row was removed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, RecordedGame,
    testing::Values(PlayCase{"StepsAloneUntilTheTop", 1, ".", false, 2000},
                    PlayCase{"KeysAndFastDrops", 2, "LLU.D..uRRRU..D...u", false, 3000},
                    PlayCase{"PausesAndSettings", 3, "LPRCUSDGuFHBK.L.R", false, 3000},
                    PlayCase{"FinishedWhileRunning", 4, "RULDu.", true, 40},
                    PlayCase{"FillsRows", 5, "LLLLL...RRRRR...U...", false, 5000, 4},
                    PlayCase{"EverythingOnAndToggled", 6, "LWRCUMSDGuFHBKW.L.RM", false, 3000,
                             10, true}),
    [](const auto &info) { return std::string(info.param.name); });

// A game whose replay a reader would refuse is not kept: here, keys held without a step.
TEST(ReplayRecorder, KeepsOnlyWhatAReaderTakes) {
    for (int keys : {kPlayMaxActsBetweenSteps, kPlayMaxActsBetweenSteps + 1}) {
        TReplayRecorder recorder;
        recorder.Started(TPlayStart{});
        recorder.Acted({TPlayAction::Step});
        for (int k = 0; k < keys; ++k)
            recorder.Acted({TPlayAction::Left});
        recorder.Acted({TPlayAction::Step});
        recorder.Ended(0, 0);
        const std::optional<TReplay> kept = recorder.Finished();
        ASSERT_EQ(kept.has_value(), keys <= kPlayMaxActsBetweenSteps) << keys;
        if (kept) {
            const TReplayRead read = DecodeReplay(EncodeReplay(*kept));
            EXPECT_TRUE(read.Replay.has_value()) << read.Error.toStdString();
        }
    }
}

// The aids a game starts with are its first events, coded 0x91 and 0x92; a game without them
// is coded as before they existed. A watcher's control shows them as they were.
TEST(DrawingAidsInAReplay, StartAsFirstEventsAndShowToTheWatcher) {
    for (const bool on : {false, true}) {
        QWidget window;
        auto *kt = new TDravexBrikon(&window);
        TReplayRecorder recorder;
        kt->SetPlaySound(false);
        kt->SetSpeed(60 * 60 * 1000);
        kt->SetPlayLog(&recorder);
        kt->SetLandingShadow(on);
        kt->SetShapeMarks(on);
        kt->NewGame();
        kt->Step();
        kt->GameOver();
        const std::optional<TReplay> replay = recorder.Finished();
        ASSERT_TRUE(replay);
        const QByteArray bytes = EncodeReplay(*replay);
        const QByteArray aids("\x91\x02\x92\x02\x00", 5); // on, on, then one step
        EXPECT_EQ(bytes.contains(aids), on);
        if (!on) {
            ASSERT_EQ(replay->Events.front().Action, TPlayAction::Step);
        }

        auto *watcher = new TDravexBrikon(&window);
        watcher->StartDriven(replay->Start);
        EXPECT_FALSE(watcher->LandingShadow() || watcher->ShapeMarks());
        for (const TPlayEvent &event : replay->Events)
            ASSERT_TRUE(watcher->Act(event));
        EXPECT_EQ(watcher->LandingShadow(), on);
        EXPECT_EQ(watcher->ShapeMarks(), on);
    }
}

} // namespace
