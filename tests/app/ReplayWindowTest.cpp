// Replays through the window: an entered game keeps its replay and shows as verified, the
// listing offers it to watch, watching pauses the game in progress and enters nothing, and
// the settings file is the same with and without recording and watching.
#include "WindowFixture.h"

#include "app/replays/ReplayWatcher.h"
#include "game/control/DravexBrikon.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFormat.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ReplayWindow : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form = Open();
    }

    // A game of the same shapes and moves every time, ended by "Finish Game".
    void PlayAndFinish() {
        TDravexBrikon *kt = form->kt;
        kt->SetSpeed(60 * 60 * 1000);
        kt->SeedRandom(77);
        QTest::keyClick(form.get(), Qt::Key_F2);
        ASSERT_EQ(kt->State(), gsRunning);
        for (int n = 0; n < 120 && kt->State() == gsRunning; ++n) {
            if (n % 3 == 0)
                QTest::keyClick(kt, n % 2 ? Qt::Key_Left : Qt::Key_Up);
            kt->Step();
        }
        ASSERT_EQ(kt->State(), gsRunning);
        Idle();
        Click("File/Finish Game");
        ASSERT_EQ(kt->State(), gsOver);
    }

    int ReplayFiles() const {
        return static_cast<int>(
            QDir(kScores + ".replays").entryList({QStringLiteral("*.dbr")}, QDir::Files).size());
    }
};

TEST_F(ReplayWindow, AnEnteredGameKeepsItsReplayVerifiedAndTheListingOffersIt) {
    log->answers = {QStringLiteral("Ann")};
    log->watchChoice = 0;
    PlayAndFinish();
    EXPECT_EQ(ReplayFiles(), 1);
    ASSERT_EQ(log->listings.size(), 1u) << "the listing after the name";
    ASSERT_EQ(log->listings[0].size(), 1u);
    EXPECT_EQ(log->listings[0][0].Mark, QStringLiteral("verified"));
    EXPECT_TRUE(log->listings[0][0].Watchable);
    ASSERT_EQ(log->watched.size(), 1u);
    EXPECT_EQ(log->watched[0].Name, QByteArray("Ann"));
    EXPECT_EQ(log->watched[0].Score, form->kt->GameScore());
    EXPECT_TRUE(VerifyReplay(log->watched[0]).Verified());
}

TEST_F(ReplayWindow, AScoreWrittenOverIsUnverifiedAndAnEntryWithoutReplaySaysSo) {
    WriteFile(kScores, "Old\t5\r\n"); // an entry of a game that kept no replay
    Restart();
    log->answers = {QStringLiteral("Bob")};
    TDravexBrikon *kt = form->kt;
    kt->SetSpeed(60 * 60 * 1000);
    QTest::keyClick(form.get(), Qt::Key_F2);
    Idle();
    kt->SetGameScore(900); // not what the game reached
    Click("File/Finish Game");
    ASSERT_EQ(log->listings.size(), 1u);
    ASSERT_EQ(log->listings[0].size(), 2u);
    EXPECT_TRUE(log->listings[0][0].Mark.startsWith("unverified")) << "Bob's 900";
    EXPECT_TRUE(log->listings[0][0].Mark.contains("900")) << log->listings[0][0].Mark.toStdString();
    EXPECT_EQ(log->listings[0][1].Mark, QStringLiteral("unverified: no replay"));
    EXPECT_FALSE(log->listings[0][1].Watchable);
}

// A table edited by hand: the replay still proves its own score, but not the entry's.
TEST_F(ReplayWindow, AReplayOfAnotherEntryIsUnverifiedAndSaysWhy) {
    log->answers = {QStringLiteral("Ann")};
    PlayAndFinish();
    const QString order = kScores + ".replays/order";
    QByteArray text = ReadFile(order);
    ASSERT_TRUE(text.endsWith("\tAnn\n")) << text.toStdString();
    WriteFile(order, text.replace("\tAnn\n", "\tEve\n"));
    text = ReadFile(kScores);
    WriteFile(kScores, text.replace("Ann\t", "Eve\t"));
    QTest::keyClick(form.get(), Qt::Key_F12);
    ASSERT_EQ(log->listings.size(), 2u);
    ASSERT_EQ(log->listings[1].size(), 1u);
    EXPECT_EQ(log->listings[1][0].Mark,
              QStringLiteral("unverified: it is the replay of another entry"));
}

TEST_F(ReplayWindow, WatchingPausesTheGameInProgressAndEntersNothing) {
    log->answers = {QStringLiteral("Ann")};
    PlayAndFinish();
    const QByteArray scores = ReadFile(kScores);
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_EQ(form->kt->State(), gsRunning);
    log->watchChoice = 0;
    QTest::keyClick(form.get(), Qt::Key_F12);
    ASSERT_EQ(log->watched.size(), 1u);
    EXPECT_EQ(form->kt->State(), gsPaused) << "the game waits for the player";
    EXPECT_EQ(ReadFile(kScores), scores);
}

// The settings file after a game and the listing, once without a recording and once with a
// game recorded, kept and watched to its end: the same bytes.
TEST_F(ReplayWindow, TheSettingsFileIsTheSameWithAndWithoutRecordingAndWatching) {
    form->kt->SetPlayLog(nullptr);
    log->answers = {std::nullopt}; // no entry, no listing
    PlayAndFinish();
    form->close();
    const QByteArray without = ReadFile(kRes);
    ASSERT_FALSE(without.isEmpty());

    QFile::remove(kRes);
    Restart();
    log->answers = {QStringLiteral("Ann")};
    log->watchChoice = 0;
    PlayAndFinish();
    ASSERT_EQ(log->watched.size(), 1u);
    {
        TReplayWatcher watcher(log->watched[0], form.get());
        watcher.show();
        QTest::keyClick(&watcher, Qt::Key_8);
        while (!watcher.Ended())
            watcher.Advance();
        EXPECT_EQ(watcher.Control().GameScore(), log->watched[0].Score);
    }
    form->close();
    EXPECT_EQ(ReadFile(kRes), without);
}

TEST_F(ReplayWindow, TheWatcherPlaysTheRecordedGameAtItsSpeedsAndPauses) {
    log->answers = {QStringLiteral("Ann")};
    log->watchChoice = 0;
    PlayAndFinish();
    ASSERT_EQ(log->watched.size(), 1u);
    TReplay replay = log->watched[0];
    replay.Start[TPlaySetting::Speed] = 40; // the test's game ran at an hour a step
    TReplayWatcher watcher(replay, form.get());
    watcher.show();
    watcher.activateWindow(); // as its modal run makes it: the window's own keys stay behind
    ASSERT_TRUE(QTest::qWaitForWindowActive(&watcher));
    for (auto [key, factor] : {std::pair{Qt::Key_2, 2}, {Qt::Key_8, 8}, {Qt::Key_1, 1}}) {
        QTest::keyClick(&watcher, key);
        EXPECT_EQ(watcher.Factor(), factor);
    }
    QTest::keyClick(&watcher, Qt::Key_Space);
    EXPECT_TRUE(watcher.Paused());
    QTest::keyClick(&watcher, Qt::Key_Space);
    EXPECT_FALSE(watcher.Paused());
    QTest::keyClick(&watcher, Qt::Key_8);
    // Played by its own timer to the end: the real control reaches the recorded score.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.Ended(); }, 60000));
    EXPECT_EQ(watcher.Control().State(), gsOver);
    EXPECT_EQ(watcher.Control().GameScore(), replay.Score);
    EXPECT_EQ(form->kt->State(), gsOver) << "the player's control is not touched";
    QTest::keyClick(&watcher, Qt::Key_Escape);
    EXPECT_FALSE(watcher.isVisible());
}

} // namespace

namespace {

struct VerifyCase {
    const char *name;
    int scoreChange;  // added to the claimed score
    bool newer;       // a replay from a newer version
    int exitCode;
    const char *says; // on standard output, or standard error when refused
};

class VerifyCommandLine : public testing::TestWithParam<VerifyCase> {};

// `DravexBrikon3 --verify FILE` without any display: the score reached and the claimed one.
TEST_P(VerifyCommandLine, PrintsBothScoresAndExitsZeroOnlyOnAMatch) {
    const VerifyCase &c = GetParam();
    QTemporaryDir dir;
    TGameRules rules;
    TReplay replay;
    replay.Name = "Ann";
    replay.Start.Seed = 3;
    rules.NewGame(3);
    while (rules.InGame()) {
        replay.Events.push_back({TPlayAction::Step});
        rules.Step();
    }
    replay.Score = rules.Score() + c.scoreChange;
    QByteArray bytes = EncodeReplay(replay);
    if (c.newer)
        bytes[4] = 9;
    const QString file = dir.filePath("game.dbr");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DRAVEX_PROGRAM), {QStringLiteral("--verify"), file});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), c.exitCode);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput() +
                                               program.readAllStandardError());
    EXPECT_TRUE(out.contains(QString::fromLatin1(c.says))) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyCommandLine,
    testing::Values(VerifyCase{"Matches", 0, false, 0, "Score claimed: 0"},
                    VerifyCase{"ClaimsMore", 10, false, 1, "Score claimed: 10"},
                    VerifyCase{"NewerVersion", 0, true, 2, "newer version"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
