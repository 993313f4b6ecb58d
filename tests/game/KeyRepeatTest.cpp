// A held left or right with the game's own repeat: the same moves whether the desktop repeats
// the key fast, slowly, as X11's release+press pairs, or not at all; without it the desktop's
// repeats are the moves, as in the original.

#include "game/control/DravexBrikon.h"
#include "game/rules/PlayLog.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Counts the moves the control tells its play log.
struct TMoveCount : TPlayLog {
    void Started(const TPlayStart &) override {}
    void Acted(const TPlayEvent &event) override {
        moves += event.Action == TPlayAction::Left;
        releases += event.Action == TPlayAction::Release;
    }
    void Ended(int, int) override {}
    int moves = 0;
    int releases = 0;
};

enum class TDesktop { None, Fast, Slow, ReleasePairs };

struct TDesktopCase {
    TDesktop desktop;
    const char *name;
};

constexpr TDesktopCase kDesktops[] = {
    {TDesktop::None, "no desktop repeat"},
    {TDesktop::Fast, "a fast desktop repeat"},
    {TDesktop::Slow, "a slow desktop repeat"},
    {TDesktop::ReleasePairs, "X11's release+press pairs"},
};

class KeyRepeat : public ::testing::Test {
  protected:
    void SetUp() override {
        kt.SetPlayLog(&log);
        kt.SetRepeatClock([this] { return now; });
        kt.SetSpeed(600000); // no step of its own during a test
        kt.SetWidth(40);     // room for every move
        kt.SeedRandom(3);
        kt.NewGame();
        log.moves = 0;
    }

    void Send(QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Left, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(&kt, &event);
    }

    // Holds Left for `heldMs` of the test's clock while the desktop repeats as told, then
    // lets go; the moves the control made.
    int Hold(TDesktop desktop, int heldMs) {
        const int start = log.moves;
        Send(QEvent::KeyPress, false);
        for (int t = 1; t <= heldMs; ++t) {
            now += 1;
            const bool fast = desktop != TDesktop::Slow && t >= 100 && t % 20 == 0;
            const bool slow = desktop == TDesktop::Slow && t >= 660 && t % 400 == 0;
            if (desktop != TDesktop::None && (fast || slow)) {
                if (desktop == TDesktop::ReleasePairs)
                    Send(QEvent::KeyRelease, false);
                Send(QEvent::KeyPress, desktop != TDesktop::ReleasePairs);
            }
            kt.RepeatDue();
        }
        const int releases = log.releases;
        Send(QEvent::KeyRelease, false);
        // The control waits a moment after a release to tell it from a repeat's.
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.releases > releases; }, 10000));
        for (int t = 0; t < 1000; ++t) {
            now += 1;
            kt.RepeatDue(); // nothing more once the key is up
        }
        return log.moves - start;
    }

    std::int64_t now = 1000;
    TMoveCount log;
    TDravexBrikon kt;
};

TEST_F(KeyRepeat, TheGamesOwnRepeatMakesTheSameMovesWhateverTheDesktopDoes) {
    kt.SetKeyRepeat({true, 200, 20}); // then every 50 ms
    for (const TDesktopCase &c : kDesktops) {
        SCOPED_TRACE(c.name);
        // The press, then 200, 250, ..., 1000 ms after it.
        EXPECT_EQ(Hold(c.desktop, 1000), 1 + 17);
        EXPECT_EQ(Hold(c.desktop, 150), 1); // a tap never repeats
    }
}

TEST_F(KeyRepeat, ByDefaultTheDesktopsRepeatsAreTheMoves) {
    EXPECT_EQ(Hold(TDesktop::None, 1000), 1);
    EXPECT_EQ(Hold(TDesktop::Fast, 1000), 1 + 46);
    EXPECT_EQ(Hold(TDesktop::Slow, 1000), 1 + 1);
}

// Quick taps: each press is a move, whichever repeat is on, even while the control still waits
// to tell the last release from a desktop repeat's.
TEST_F(KeyRepeat, EveryTapMovesHoweverQuickTheTaps) {
    struct TTaps {
        bool own;
        int apartMs;
        const char *name;
    };
    constexpr TTaps kTaps[] = {
        {true, 30, "the game's own repeat, 30 ms apart"},
        {true, 60, "the game's own repeat, 60 ms apart"},
        {false, 30, "the desktop's repeat, 30 ms apart"},
        {false, 60, "the desktop's repeat, 60 ms apart"},
    };
    for (const TTaps &c : kTaps) {
        SCOPED_TRACE(c.name);
        kt.SetKeyRepeat({c.own, 200, 20});
        const int start = log.moves;
        const int releases = log.releases;
        for (int tap = 0; tap < 4; ++tap) {
            Send(QEvent::KeyPress, false);
            now += c.apartMs / 2;
            Send(QEvent::KeyRelease, false);
            now += c.apartMs / 2;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.releases >= releases + 4; }, 10000));
        EXPECT_EQ(log.moves - start, 4);
        EXPECT_EQ(log.releases - releases, 4);
    }
}

TEST_F(KeyRepeat, StopsWhenTheGameDoesNotTakeMoves) {
    kt.SetKeyRepeat({true, 200, 20});
    Send(QEvent::KeyPress, false);
    kt.Pause();
    const int paused = log.moves;
    for (int t = 0; t < 1000; ++t) {
        now += 1;
        kt.RepeatDue();
    }
    EXPECT_EQ(log.moves, paused);
    kt.Pause(); // resumed with the key still down: the desktop's repeats are not moves now
    Send(QEvent::KeyPress, true);
    now += 1000;
    kt.RepeatDue();
    EXPECT_EQ(log.moves, paused);
}

} // namespace
