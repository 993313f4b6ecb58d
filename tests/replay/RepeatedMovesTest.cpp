// A game whose held moves the game's own repeat made, under a desktop that repeats too: the
// replay holds them as moves, verifies, and plays back to the score.
#include "game/control/DravexBrikon.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayRecorder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Counts the moves on their way to the recorder.
class TMoveCounting : public TPlayLog {
  public:
    void Started(const TPlayStart &start) override { recorder.Started(start); }
    void Acted(const TPlayEvent &event) override {
        recorder.Acted(event);
        moves += event.Action == TPlayAction::Left || event.Action == TPlayAction::Right;
    }
    void Ended(int score, int lines) override { recorder.Ended(score, lines); }
    TReplayRecorder recorder;
    int moves = 0;
};

TEST(RepeatedMoves, AGamePlayedWithTheGamesOwnRepeatVerifies) {
    QWidget window;
    auto *kt = new TDravexBrikon(&window);
    TMoveCounting log;
    std::int64_t now = 0;
    kt->SetPlayLog(&log);
    kt->SetRepeatClock([&] { return now; });
    kt->SetKeyRepeat({true, 100, 25}); // then every 40 ms
    kt->SetSpeed(60 * 60 * 1000);      // the test gives the steps
    kt->SetPlaySound(false);
    kt->SeedRandom(21);
    kt->NewGame();
    auto press = [&](int key, bool autoRepeat) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(kt, &event);
    };
    int presses = 0;
    for (int n = 0; n < 2000 && kt->State() == gsRunning; ++n) {
        // Each shape held one way, then the other: a new key takes the repeat over.
        if (n % 6 == 0) {
            press(n % 12 == 0 ? Qt::Key_Left : Qt::Key_Right, false);
            ++presses;
        }
        for (int ms = 0; ms < 50; ms += 10) {
            now += 10;
            press(n % 12 < 6 ? Qt::Key_Left : Qt::Key_Right, true); // the desktop's, ignored
            kt->RepeatDue();
        }
        kt->Step();
    }
    if (kt->State() == gsRunning)
        kt->GameOver();
    EXPECT_GT(log.moves, presses) << "the repeat made moves of its own";
    const std::optional<TReplay> recorded = log.recorder.Finished();
    ASSERT_TRUE(recorded);
    const TReplayVerdict verdict = VerifyReplay(*recorded);
    EXPECT_TRUE(verdict.Verified()) << verdict.Error.toStdString();
    EXPECT_EQ(verdict.Reached, kt->GameScore());
}

} // namespace
