// The last finished game through the window: kept whether or not it enters the ten, replaced
// by the next, watched and saved from the File menu; and the drawing aids in the Settings menu,
// which the settings file never holds.
#include "WindowFixture.h"

#include "app/menus/DrawingAidsMenu.h"
#include "app/replays/ReplayWatcher.h"
#include "game/control/DravexBrikon.h"
#include "replay/LastGame.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayName.h"
#include "replay/ReplayStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

class LastGameWindow : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form = Open();
    }

    // A table no game of a few steps enters.
    void FullTable() {
        // Ten entries of 9999 fill the table, so a short game is not asked for a name. The file is
        // written before Restart so that the new window starts with it.
        QByteArray table;
        for (int i = 0; i < 10; ++i)
            table += "Best\t9999\r\n";
        WriteFile(kScores, table);
        Restart();
    }

    // The ASSERTs here return from this helper only; the calling test runs on after a failure. The
    // control is fetched on each call because Restart puts another window in form.
    void PlayAndFinish(std::uint64_t seed, int steps) {
        TDravexBrikon *kt = form->kt;
        // 3,600,000, so that the control's own timer does not add steps between the Step calls
        // below. The seed is set before F2 starts the game, which makes the shapes the same on
        // each run.
        kt->SetSpeed(60 * 60 * 1000);
        kt->SeedRandom(seed);
        QTest::keyClick(form.get(), Qt::Key_F2);
        ASSERT_EQ(kt->State(), gsRunning);
        // Stops early when the board fills up. Every fourth step is preceded by a key, in turn Up
        // (n = 0, 8, ...) and Left (n = 4, 12, ...), so the replay holds more than bare steps.
        for (int n = 0; n < steps && kt->State() == gsRunning; ++n) {
            if (n % 4 == 0)
                QTest::keyClick(kt, n % 8 ? Qt::Key_Left : Qt::Key_Up);
            kt->Step();
        }
        // Update handlers of the actions run when the program is idle; this gives them a turn with
        // the game still running before the menu is used.
        Idle();
        Click("File/Finish Game");
        ASSERT_EQ(kt->State(), gsOver);
    }

    // A failed read is reported and yields an empty replay, so the caller's comparisons fail
    // instead of reading a value that is not there. ASSERT cannot be used in a function that
    // returns a value.
    TReplay Kept() const {
        const TReplayRead read = form->LastGame().Read();
        EXPECT_TRUE(read.Replay) << read.Error.toStdString();
        return read.Replay.value_or(TReplay{});
    }
};

TEST_F(LastGameWindow, AGameOutsideTheTenIsKeptApartAndTheNextReplacesIt) {
    FullTable();
    EXPECT_FALSE(form->LastGame().Exists());
    PlayAndFinish(5, 60);
    EXPECT_TRUE(log->queries.isEmpty()) << "no entry asked for";
    const TReplay first = Kept();
    EXPECT_EQ(first.Score, form->kt->GameScore());
    EXPECT_TRUE(VerifyReplay(first).Verified()) << VerifyReplay(first).Error.toStdString();
    EXPECT_FALSE(QDir(kScores + ".replays").exists()) << "the ten's replays are not touched";

    // Another seed and 90 steps against 60: were the first game still kept, neither its id nor its
    // step count would differ.
    PlayAndFinish(6, 90);
    const TReplay second = Kept();
    EXPECT_NE(second.GameId, first.GameId);
    EXPECT_GT(second.StepCount(), first.StepCount());
    EXPECT_TRUE(VerifyReplay(second).Verified());
}

TEST_F(LastGameWindow, AnEnteredGameIsAlsoTheLastGameUnderItsEntrysName) {
    // The name exactly as typed, as the table's replay holds it, even where the table's bytes
    // cannot hold it.
    const QString names[] = {QStringLiteral("Ann"), QStringLiteral("Łukasz")};
    std::uint64_t seed = 7;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        // Both the table and its replays go, so each name is entered into an empty table and
        // exactly one replay file is expected below.
        QFile::remove(kScores);
        QDir(kScores + ".replays").removeRecursively();
        Restart();
        // Queued before the game is played, since the name is asked for when the game ends.
        log->answers = {name};
        PlayAndFinish(seed++, 60);
        const TReplay kept = Kept();
        // The replay keeps the name as UTF-8: the six characters of Łukasz take seven bytes, as Ł
        // alone takes two. ReplayNameText must turn them back into what was typed.
        EXPECT_EQ(kept.Name, name.toUtf8());
        EXPECT_EQ(ReplayNameText(kept.Name), name);
        TGameScores table;
        table.LoadFromFile(kScores);
        const std::vector<QString> files = TReplayStore(kScores).Files(table);
        ASSERT_EQ(files.size(), 1u);
        // Absolute paths, so that two spellings of one path cannot pass for two files.
        EXPECT_NE(QFileInfo(files[0]).absoluteFilePath(),
                  QFileInfo(form->LastGame().File()).absoluteFilePath());
        const TReplayRead entry = ReadReplayFile(files[0]);
        ASSERT_TRUE(entry.Replay) << entry.Error.toStdString();
        EXPECT_EQ(kept.Name, entry.Replay->Name);
    }
}

TEST_F(LastGameWindow, WatchedFromTheFileMenuOrToldThatThereIsNone) {
    // No game has finished yet, so the command answers with one message and opens no watcher.
    Click("File/Watch last game");
    ASSERT_EQ(log->messages.size(), 1);
    EXPECT_TRUE(log->watched.empty());
    FullTable();
    PlayAndFinish(8, 40);
    Click("File/Watch last game");
    ASSERT_EQ(log->watched.size(), 1u);
    EXPECT_EQ(log->watched[0].GameId, Kept().GameId);
}

TEST_F(LastGameWindow, SavedAsAReplayFileToSend) {
    FullTable();
    PlayAndFinish(9, 40);
    const TReplay kept = Kept();
    struct Case {
        std::optional<QString> chosen;
        QString written; // empty: none
        bool told;
    };
    const Case cases[] = {
        {QStringLiteral("sent.dbr"), QStringLiteral("sent.dbr"), false},
        {QStringLiteral("plain"), QStringLiteral("plain.dbr"), false}, // the suffix added
        {std::nullopt, {}, false},                                     // cancelled
        {QStringLiteral("no-such-folder/x.dbr"), {}, true},
    };
    for (const Case &c : cases) {
        log->messages.clear();
        // One answer for the one file dialog that the click opens; nullopt stands for a cancelled
        // dialog, which is neither an error nor a reason for a message.
        log->saveNames = {c.chosen};
        Click("File/Save last game as...");
        EXPECT_EQ(!log->messages.isEmpty(), c.told) << c.chosen.value_or("(cancel)").toStdString();
        if (c.written.isEmpty())
            continue;
        const TReplayRead read = ReadReplayFile(c.written);
        ASSERT_TRUE(read.Replay) << read.Error.toStdString();
        // Comparing the encoded bytes covers everything the format stores, without listing the
        // fields.
        EXPECT_EQ(EncodeReplay(*read.Replay), EncodeReplay(kept));
    }
}

TEST_F(LastGameWindow, DrawingAidsFromTheSettingsMenuNeverInTheSettingsFile) {
    Restart(); // the settings file as the window writes it with the aids off
    const QByteArray off = ReadFile(kRes);
    ASSERT_FALSE(off.isEmpty());
    std::vector<TDrawingAids> told;
    // Set only after the Restart above, on the window whose menu is clicked; the later Restart
    // leaves this callback behind with the old window.
    form->DrawingAids().SetOnChanged([&](const TDrawingAids &aids) { told.push_back(aids); });
    Click("Settings/Landing shadow");
    EXPECT_TRUE(form->kt->LandingShadow());
    Click("Settings/Shape marks");
    EXPECT_TRUE(form->kt->ShapeMarks());
    // Each change reports both aids, shadow first, and not just the one that changed: the second
    // click gives {true, true}.
    EXPECT_EQ(told, (std::vector<TDrawingAids>{{true, false}, {true, true}}));
    form->close();
    // The window closed with both aids on, yet the file must equal, byte for byte, the one written
    // with them off.
    EXPECT_EQ(ReadFile(kRes), off);

    // What keeps them restores them into a window whose control the settings file built.
    Restart();
    // One call has to reach both the control and the check marks of the menu.
    form->DrawingAids().SetAids({false, true});
    EXPECT_FALSE(form->kt->LandingShadow());
    EXPECT_TRUE(form->kt->ShapeMarks());
    EXPECT_TRUE(MenuAction("Settings/Shape marks")->isChecked());
}

// The watcher's own choice of the aids holds against what the replay turns.
TEST(ReplayWatcherAids, TheWatchersChoiceOverrulesTheReplays) {
    TReplay replay;
    replay.Start.Seed = 3;
    // Advance plays the events up to and including the next step. The first call turns both aids
    // on and steps; the second turns the marks off and finishes the game.
    replay.Events = {{TPlayAction::Setting, TPlaySetting::LandingShadow, 1},
                     {TPlayAction::Setting, TPlaySetting::ShapeMarks, 1},
                     {TPlayAction::Step},
                     {TPlayAction::Setting, TPlaySetting::ShapeMarks, 0},
                     {TPlayAction::Finish}};
    TReplayWatcher plain(replay);
    plain.Advance();
    EXPECT_TRUE(plain.Control().LandingShadow());
    EXPECT_TRUE(plain.Control().ShapeMarks());
    plain.Advance();
    EXPECT_FALSE(plain.Control().ShapeMarks());

    TReplayWatcher own(replay);
    QTest::keyClick(&own, Qt::Key_M); // marks on at once, then kept on whatever follows
    own.ToggleShadow();
    // Toggling twice ends where it began, but now as the watcher's choice: the replay's own event
    // no longer turns the shadow on, as it did in plain.
    own.ToggleShadow(); // shadow chosen off
    own.Advance();
    EXPECT_FALSE(own.Control().LandingShadow());
    EXPECT_TRUE(own.Control().ShapeMarks());
    own.Advance();
    // The replay turned the marks off in this advance; the choice made with M outlasts it.
    EXPECT_TRUE(own.Control().ShapeMarks());
    EXPECT_TRUE(own.Ended());
}

} // namespace
