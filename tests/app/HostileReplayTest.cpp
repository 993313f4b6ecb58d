// Replays made by a forger, each run through the watcher, `--verify` and the listing: none may
// freeze the game, take over what it shows, or prove more than its game reached. A watchdog
// ends the program when a case freezes.
#include "Watchdog.h"
#include "WindowFixture.h"
#include "replay/ReplaySupport.h"

#include "app/replays/ReplayWatcher.h"
#include "game/control/DravexBrikon.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFormat.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

using namespace std::chrono_literals;

TReplay Named(const QByteArray &name) {
    TReplay replay = PlayedGame(11);
    replay.Name = name;
    return replay;
}

struct HostileCase {
    const char *name;
    std::function<TReplay()> make; // the game as the forger writes it
    const char *refusal;           // what the reader says; null when it reads the file
    int verifyExit;
    bool storable = true; // its name fits a line of the score file
};

const HostileCase kCases[] = {
    {"KeysWithoutSteps",
     [] {
         TReplay r = PlayedGame(11);
         std::vector<TPlayEvent> keys(240'000, TPlayEvent{TPlayAction::Left});
         for (std::size_t i = 1; i < keys.size(); i += 2)
             keys[i].Action = TPlayAction::Right;
         r.Events.insert(r.Events.begin() + 1, keys.begin(), keys.end());
         return r;
     },
     "more keys between two steps", 2},
    {"HugeBoardAndBlocks",
     [] {
         TReplay r = PlayedGame(11, "LLU..RRRU...", 64, 64);
         r.Start[TPlaySetting::BlockSize] = 64;
         for (int n = 0; n < 20; ++n)
             r.Events.insert(r.Events.begin() + 1,
                             {TPlayAction::Setting, TPlaySetting::BlockSize, n % 2 ? 4 : 64});
         return r;
     },
     "board", 2},
    {"ReseedBeforeEveryShape",
     [] {
         TReplay r = PlayedGame(11);
         for (std::size_t i = r.Events.size(); i-- > 0;)
             if (i % 20 == 0)
                 r.Events.insert(r.Events.begin() + static_cast<std::ptrdiff_t>(i),
                                 {TPlayAction::Seed, {}, static_cast<std::int64_t>(i)});
         return r;
     },
     "reseed", 2},
    {"RichTextName", [] { return Named(R"(<img src="/dev/zero">)"); }, nullptr, 0},
    {"PlaceholderName", [] { return Named("%1"); }, nullptr, 0},
    {"ControlCharacterName",
     [] {
         TReplay r = Named("\x1b[8m\nVerified.\n\x1b[0m\r");
         r.Score += 10; // not what it reaches: its name must not say otherwise
         return r;
     },
     nullptr, 1, false},
};

class HostileReplay : public WindowTest, public testing::WithParamInterface<HostileCase> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        replay = GetParam().make();
        bytes = EncodeReplay(replay);
        ASSERT_LE(bytes.size(), ReplayLimits::kMaxBytes);
    }

    TReplay replay;
    QByteArray bytes;
};

TEST_P(HostileReplay, TheReaderRefusesWhatNoGameRecords) {
    const TReplayRead read = DecodeReplay(bytes);
    if (GetParam().refusal == nullptr) {
        ASSERT_TRUE(read.Replay) << read.Error.toStdString();
        EXPECT_EQ(read.Replay->Name, replay.Name);
        return;
    }
    EXPECT_FALSE(read.Replay);
    EXPECT_TRUE(read.Error.contains(QString::fromLatin1(GetParam().refusal)))
        << read.Error.toStdString();
}

// The watcher is given the game as the forger wrote it, past the reader: its own bounds hold.
TEST_P(HostileReplay, TheWatcherFitsTheScreenPaintsOncePerTickAndAnswersEsc) {
    TWatchdog watchdog(std::string("watching ") + GetParam().name, 60s);
    TReplayWatcher watcher(replay, form.get());
    watcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&watcher));
    const QRect room = watcher.screen()->availableGeometry();
    EXPECT_LE(watcher.width(), room.width());
    EXPECT_LE(watcher.height(), room.height());
    for (int tick = 0; tick < 5; ++tick) {
        const int paints = watcher.Control().PaintCount();
        watcher.Advance();
        EXPECT_LE(watcher.Control().PaintCount() - paints, 1) << "tick " << tick;
    }
    // The status shows the name as it is, placeholder and markup included.
    for (const QLabel *label : watcher.findChildren<QLabel *>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    if (GetParam().storable) {
        EXPECT_TRUE(watcher.findChild<QLabel *>()->text().startsWith(
            QString::fromLatin1(replay.Name + ", " + QByteArray::number(replay.Score))));
    }
    QTest::keyClick(&watcher, Qt::Key_8);
    QTest::qWait(300); // its own timer plays meanwhile
    QElapsedTimer answer;
    answer.start();
    QTest::keyClick(&watcher, Qt::Key_Escape);
    EXPECT_FALSE(watcher.isVisible());
    EXPECT_LT(answer.elapsed(), 1000);
}

// `--verify` prints the name escaped: it cannot fake a verdict or hide the real one.
TEST_P(HostileReplay, VerifyPrintsItsVerdictWhateverTheName) {
    WriteFile(QStringLiteral("game.dbr"), bytes);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DRAVEX_PROGRAM),
                  {QStringLiteral("--verify"), QStringLiteral("game.dbr")});
    ASSERT_TRUE(program.waitForFinished(30000)) << "froze";
    EXPECT_EQ(program.exitCode(), GetParam().verifyExit);
    const QByteArray out = program.readAllStandardOutput();
    const QList<QByteArray> lines = out.split('\n');
    for (char c : out)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
    if (GetParam().verifyExit == 2) {
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(program.readAllStandardError().contains(GetParam().refusal));
        return;
    }
    ASSERT_EQ(lines.size(), 5) << out.toStdString(); // four lines and the last line end
    EXPECT_EQ(lines.count("Verified."), GetParam().verifyExit == 0 ? 1 : 0) << out.toStdString();
    EXPECT_TRUE(lines[3] == "Verified." || lines[3].startsWith("Not verified: "))
        << out.toStdString();
}

// The listing marks the entry, in time, and shows its name as it is.
TEST_P(HostileReplay, TheListingMarksItAndShowsItsNameAsItIs) {
    if (!GetParam().storable)
        GTEST_SKIP() << "a score file holds no such name";
    const QString id = QStringLiteral("%1").arg(replay.GameId, 16, 16, QLatin1Char('0'));
    const QByteArray score = QByteArray::number(replay.Score);
    WriteFile(kScores, replay.Name + "\t" + score + "\r\n");
    ASSERT_TRUE(QDir().mkpath(kScores + ".replays"));
    WriteFile(kScores + ".replays/order", id.toLatin1() + "\t" + score + "\t" + replay.Name + "\n");
    WriteFile(kScores + ".replays/" + id + ".dbr", bytes);
    form = Open();
    {
        TWatchdog watchdog(std::string("the listing of ") + GetParam().name, 30s);
        QTest::keyClick(form.get(), Qt::Key_F12);
    }
    ASSERT_EQ(log->listings.size(), 1u);
    ASSERT_EQ(log->listings[0].size(), 1u);
    const QString mark = log->listings[0][0].Mark;
    EXPECT_EQ(mark == QStringLiteral("verified"), GetParam().refusal == nullptr)
        << mark.toStdString();
    EXPECT_TRUE(log->messages.last().contains(QString::fromLatin1(replay.Name + "\t\t" + score)))
        << log->messages.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileReplay, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
