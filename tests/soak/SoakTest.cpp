// The real window plays game after game at full speed with random keys, changing a setting
// between games, entering names, and closing and reopening (settings saved and read back) every
// few games. Memory in use is taken after each game and must not keep growing.
#include "MemoryInUse.h"
#include "WindowFixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {

// How much each build plays. The plain and ASan builds play at least 10,000 steps over at least
// four cycles of the settings below, one setting changed after each game: many games are what
// shows a leak or memory that grows game by game. Under ThreadSanitizer a step costs many times
// as much, and what finds a race is the variety of paths, not the number of games: three cycles
// (the fewest that the memory comparison below needs), three settings changed after each game,
// so that the twelve games still go through every setting, three restarts, a name at each end,
// pauses and the sound worker. Each build plays in 20 to 30 s on this kind of machine.
struct TSoakSize {
    long long minSteps;
    int minCycles;
    int settingsPerGame;
};
#if defined(__SANITIZE_THREAD__)
constexpr TSoakSize kSize{0, 3, 3};
#else
constexpr TSoakSize kSize{10000, 4, 1};
#endif
constexpr int kRestartEvery = 4;
// How long a pause lasts: long enough for a tick to be due meanwhile.
constexpr int kPauseMs = 5;
// A game left to itself at full speed ends within seconds; this bounds a stuck one.
constexpr auto kGameLimit = std::chrono::seconds(120);

const char *const kSettingClicks[] = {
    "Settings/Block size/8",          "Settings/Speed/0.1",
    "Settings/Shapes color set/Dark", "Settings/Background color set/Maroon",
    "Settings/Shapes with gradient",  "Settings/Block size/24",
    "Settings/Framed blocks",         "Settings/Shapes color set/Fully random",
    "Settings/Highlight shape path",  "Settings/Background color set/Navy",
    "Settings/Play sounds",           "Settings/Block size/16",
};

class Soak : public WindowTest {
  protected:
    // Plays one game to its end with random keys; gives the steps it took.
    long long PlayOneGame(std::mt19937 &random) {
        TDravexBrikon *kt = form->kt;
        kt->SetSpeed(0);
        const long long before = kt->StepCount();
        QTest::keyClick(kt, Qt::Key_F2);
        EXPECT_EQ(kt->State(), gsRunning);
        // Every game pauses and drops fast at least once, however few games a build plays.
        QTest::keyClick(kt, Qt::Key_Space);
        EXPECT_EQ(kt->State(), gsPaused);
        QTest::keyClick(kt, Qt::Key_Space, Qt::NoModifier, kPauseMs);
        QTest::keyClick(kt, Qt::Key_Down);
        const auto deadline = std::chrono::steady_clock::now() + kGameLimit;
        // Mostly moves and turns; the fast drop (slower than full speed) and pauses now and then.
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left,
                                Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right};
        while (kt->State() == gsRunning || kt->State() == gsPaused) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "a game did not end";
                break;
            }
            const unsigned pick = random() % 64;
            QTest::keyClick(kt, pick == 0   ? Qt::Key_Space
                                : pick == 1 ? Qt::Key_Down
                                            : keys[pick % std::size(keys)]);
            if (kt->State() == gsPaused)
                QTest::keyClick(kt, Qt::Key_Space, Qt::NoModifier, kPauseMs);
            if (random() % 200 == 0)
                Click("File/Finish Game");
            RunSteps(kt, static_cast<int>(random() % 3), deadline);
        }
        return kt->StepCount() - before;
    }

    // Runs the event loop until the control has taken `steps` more steps or stopped running.
    // It sleeps only until the next tick arrives, so a game goes as fast as the build can step,
    // whatever else the machine is doing; a wait of fixed milliseconds would make the soak's
    // length a matter of sleeping.
    static void RunSteps(TDravexBrikon *kt, int steps,
                         std::chrono::steady_clock::time_point deadline) {
        const long long until = kt->StepCount() + steps;
        QTimer wake; // a stuck control still lets the deadline be seen
        wake.start(50);
        while (kt->State() == gsRunning && kt->StepCount() < until &&
               std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
};

TEST_F(Soak, ManyGamesAtFullSpeedKeepMemoryFlat) {
    form = Open();
    ASSERT_FALSE(form->Closed());
    std::mt19937 random(20261216);
    const int settings = static_cast<int>(std::size(kSettingClicks));
    static_assert(std::size(kSettingClicks) % kSize.settingsPerGame == 0);
    const int cycle = settings / kSize.settingsPerGame; // games
    long long steps = 0;
    std::vector<long long> inUse;
    for (int game = 0;
         steps < kSize.minSteps || game < kSize.minCycles * cycle || game % cycle != 0; ++game) {
        log->answers.push_back(QStringLiteral("Soak%1").arg(game));
        steps += PlayOneGame(random);
        for (int i = 0; i < kSize.settingsPerGame; ++i)
            Click(kSettingClicks[(game * kSize.settingsPerGame + i) % settings]);
        if (game % kRestartEvery == kRestartEvery - 1) {
            Restart();
            ASSERT_FALSE(form->Closed()) << "the saved settings did not read back";
        }
        Idle();
        inUse.push_back(MemoryInUse());
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_FALSE(ReadFile(TGameForm::kScoreFile).isEmpty()) << "no score was entered";
    EXPECT_FALSE(ReadFile(TGameForm::kSettingsFile).isEmpty());

    // Memory follows the settings (block size 24 needs larger images), so whole cycles are
    // compared: the second, once Qt's caches have filled, against the last.
    const auto cycleMean = [&](size_t first) {
        const auto from = inUse.begin() + static_cast<long>(first);
        return std::accumulate(from, from + cycle, 0.0) / cycle;
    };
    const double second = cycleMean(cycle);
    const double last = cycleMean(inUse.size() - cycle);
    std::printf("soak: %zu games, %lld steps; memory in use after each game, KiB:", inUse.size(),
                steps);
    for (long long bytes : inUse)
        std::printf(" %lld", bytes / 1024);
    std::printf("\nsoak: mean over the second cycle of settings %.0f KiB, over the last %.0f KiB\n",
                second / 1024, last / 1024);
    EXPECT_LT(last - second, 1024.0 * 1024) << "memory in use climbs from game to game";
}

} // namespace
