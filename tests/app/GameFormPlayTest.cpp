// Playing through the window: keys, the two actions, the end of a game with its name query,
// the score file and the listing.

#include "WindowFixture.h"

#include "app/dialogs/AboutText.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Plays whole games by sending keys and clicking menu items, then checks the control's state, the
// fixture's log of queries and messages, and the bytes of the score file. StartGame brings the
// window to a running game and FinishAt ends that game through the menu, which asks for the name,
// saves and shows the listing before it returns. Whatever the query should get must therefore be
// in log->answers before FinishAt; with no answer there the query counts as cancelled. The window
// keeps its score table between games, so a test that wants the table read from the file again
// calls Restart.
const QString kListingOfAlice = QStringLiteral("Top10 players:\r\n\r\n\t1.\tAlice\t\t80\t");

class WindowPlay : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form = Open();
    }

    // A failed ASSERT here leaves only this helper, not the test that called it. The closing Idle
    // lets the actions take the running state; without it they could still be disabled from before
    // the game.
    void StartGame() {
        QTest::keyClick(form.get(), Qt::Key_F2);
        ASSERT_EQ(form->kt->State(), gsRunning);
        Idle();
    }

    // Ends the running game with "Finish Game" at the given score.
    void FinishAt(int score) {
        // The score is put in directly, so no rows need to be played. It has to be set before the
        // click, because the game ends and the score is judged inside it.
        form->kt->SetGameScore(score);
        Click("File/Finish Game");
        ASSERT_EQ(form->kt->State(), gsOver);
    }

    // Asks both the action and its menu item, since a mark on one need not have reached the other.
    // ActionsDisabled is not the negation of this: when only some of the four are enabled, both
    // return false.
    bool ActionsEnabled() const {
        return form->acPause->Enabled() && form->acEnd->Enabled() &&
               MenuAction("Settings/Pause")->isEnabled() &&
               MenuAction("File/Finish Game")->isEnabled();
    }
    bool ActionsDisabled() const {
        return !form->acPause->Enabled() && !form->acEnd->Enabled() &&
               !MenuAction("Settings/Pause")->isEnabled() &&
               !MenuAction("File/Finish Game")->isEnabled();
    }
};

TEST_F(WindowPlay, F2StartsAGameAndTheArrowKeysMoveTheShape) {
    StartGame();
    ASSERT_TRUE(form->kt->Current().Active);
    EXPECT_TRUE(form->kt->hasFocus());
    const int x = form->kt->Current().X;
    QTest::keyClick(form->kt, Qt::Key_Left);
    EXPECT_EQ(form->kt->Current().X, x - 1);
    QTest::keyClick(form->kt, Qt::Key_Right);
    QTest::keyClick(form->kt, Qt::Key_Right);
    // Two steps right from x - 1 end at x + 1, so a lost key or a doubled one shows.
    EXPECT_EQ(form->kt->Current().X, x + 1);
    QTest::keyClick(form->kt, Qt::Key_Space);
    EXPECT_EQ(form->kt->State(), gsPaused);
    QTest::qWait(100); // a press right after a release would be taken as a held key's repeat
    QTest::keyClick(form->kt, Qt::Key_Space);
    EXPECT_EQ(form->kt->State(), gsRunning);
}

TEST_F(WindowPlay, PauseAndFinishWorkOnlyWhileAGameIsOn) {
    Idle();
    EXPECT_TRUE(ActionsDisabled()) << "before the first game";
    QTest::keyClick(form.get(), Qt::Key_Space);
    Click("File/Finish Game");
    EXPECT_EQ(form->kt->State(), gsIdle);

    StartGame();
    EXPECT_TRUE(ActionsEnabled());
    Click("Settings/Pause");
    EXPECT_EQ(form->kt->State(), gsPaused);
    Idle();
    EXPECT_TRUE(ActionsEnabled()) << "paused";
    Click("Settings/Pause");
    EXPECT_EQ(form->kt->State(), gsRunning);

    // Space reaches the action only when the control passes it on: between a landing and the
    // next step.
    form->kt->Current().Active = false;
    // With a shape in play the control handles Space itself, so this is the case that tests the
    // action's shortcut.
    QTest::keyClick(form->kt, Qt::Key_Space);
    EXPECT_EQ(form->kt->State(), gsPaused);
    Click("Settings/Pause");

    FinishAt(0); // the query is cancelled
    Idle();
    EXPECT_TRUE(ActionsDisabled()) << "after the end of a game";
}

TEST_F(WindowPlay, AnActionUpdatesRightBeforeItRuns) {
    StartGame();
    // Called on the control directly, with no Idle after it, so the action still holds the state
    // of the running game.
    form->kt->GameOver(); // ended, and the application has not been idle since
    EXPECT_TRUE(form->acEnd->Enabled());
    log->queries.clear();
    form->kt->NewGame();
    form->kt->GameOver();
    // Counted after the second GameOver, so a query asked by that call is not taken for one caused
    // by the click.
    const int queries = log->queries.size();
    Click("File/Finish Game");
    EXPECT_EQ(log->queries.size(), queries) << "the update disabled it; nothing ran";
    EXPECT_FALSE(form->acEnd->Enabled());
}

TEST_F(WindowPlay, AQualifyingScoreAsksForTheNameSavesItAndShowsTheListing) {
    StartGame();
    // The answer must wait in the log before the game ends, as the query comes up inside FinishAt.
    log->answers = {QStringLiteral("Alice")};
    FinishAt(80);
    EXPECT_EQ(log->queries,
              QStringList{QStringLiteral("Game Over!|Enter your name (7 chars):|Player")});
    EXPECT_EQ(ReadFile(kScores), QByteArray("Alice\t80\r\n"));
    EXPECT_EQ(log->messages, QStringList{kListingOfAlice});
}

TEST_F(WindowPlay, TheNameIsTheFirstSevenCharactersOfWhatWasTyped) {
    const struct {
        const char *typed;
        QByteArray stored;
    } cases[] = {{"Alexander Bell", "Alexand"}, {"", ""}, {"Bo", "Bo"}, {"1234567", "1234567"}};
    // Counts down before each use: the four games end at 999, 998, 997 and 996. The file is not
    // cleared between them, so the distinct scores tell the lines apart, and the check looks for a
    // line instead of comparing the whole file.
    int score = 1000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        StartGame();
        log->answers = {QString::fromUtf8(c.typed)};
        FinishAt(--score);
        EXPECT_TRUE(ReadFile(kScores).contains(c.stored + '\t' + QByteArray::number(score) +
                                               "\r\n"));
    }
}

TEST_F(WindowPlay, ACancelledQueryOrAScoreThatDoesNotQualifyChangesNothing) {
    StartGame();
    FinishAt(80); // no answer: cancelled
    EXPECT_EQ(log->queries.size(), 1);
    EXPECT_TRUE(log->messages.isEmpty());
    EXPECT_FALSE(QFile::exists(kScores));

    // Ten entries fill the table, so a new score has to beat the last one to get in.
    QByteArray full;
    for (int i = 0; i < 10; ++i)
        full += "Best\t100\r\n";
    WriteFile(kScores, full);
    // The window opened in SetUp started without this file; the restart makes it load the full
    // table.
    Restart();
    log->queries.clear();
    StartGame();
    FinishAt(100); // a tie with the last entry does not qualify
    EXPECT_TRUE(log->queries.isEmpty());
    EXPECT_TRUE(log->messages.isEmpty());
    EXPECT_EQ(ReadFile(kScores), full);
}

TEST_F(WindowPlay, AScoreFileThatCannotBeWrittenIsToldAndTheEntryKept) {
    // A directory standing at the score file's path makes every attempt to open it for writing
    // fail.
    ASSERT_TRUE(QDir().mkdir(kScores));
    StartGame();
    log->answers = {QStringLiteral("Alice")};
    FinishAt(80);
    ASSERT_EQ(log->messages.size(), 1) << "no listing after a failed save";
    EXPECT_TRUE(log->messages[0].contains(kScores));

    // Clears the path while the same window lives on. Alice's 80 exists only in its table, so
    // finding her line above Bob's 50 proves the second save writes the kept entry too.
    ASSERT_TRUE(QDir().rmdir(kScores));
    StartGame();
    log->answers = {QStringLiteral("Bob")};
    FinishAt(50);
    EXPECT_EQ(ReadFile(kScores), QByteArray("Alice\t80\r\nBob\t50\r\n"));
}

// A pasted name keeps its score on its own line: before, a TAB, CR or LF split the line, so the
// score read back as 0 and a forged line could appear.
TEST_F(WindowPlay, APastedNameLosesItsControlCharactersAndKeepsItsLine) {
    // Written as typed, "9999\r\n" with a score of 80 would give the file two lines, "9999" and
    // "\t80". The DEL literal is split in two because D and a are hex digits and would otherwise
    // be read as part of the escape.
    const struct {
        const char *what;
        QString typed;
        QString listed;
    } cases[] = {
        {"TAB", QStringLiteral("Ann\tLee"), QStringLiteral("AnnLee")},
        {"CR LF that would forge a line of 9999", QStringLiteral("9999\r\n"),
         QStringLiteral("9999")},
        {"lone LF", QStringLiteral("Bo\nb"), QStringLiteral("Bob")},
        {"DEL", QStringLiteral("\x7F" "Dan"), QStringLiteral("Dan")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case expects its name alone at place 1, so the entry of the case before must go.
        QFile::remove(kScores);
        StartGame();
        log->answers = {c.typed};
        FinishAt(80);
        // A new window has only the file to go by, so the listing shows the name as it was read
        // back, not as it was kept in memory.
        Restart();
        log->messages.clear();
        Click("File/Top10 players");
        EXPECT_EQ(log->messages,
                  QStringList{"Top10 players:\r\n\r\n\t1.\t" + c.listed + "\t\t80\t"});
    }
}

// After a failed save the entry waits in the table; closing the window tries once more.
TEST_F(WindowPlay, AnEntryNotYetSavedIsSavedWhenTheWindowCloses) {
    const struct {
        const char *what;
        const char *otherCopysFile; // written meanwhile by another copy; null: none
        bool stillBlocked;          // the score file still cannot be written at closing
        // Empty in the blocked case, because a directory still stands at the path and reading it
        // gives nothing.
        QByteArray onDisk;
        const char *toldAtClose; // null: nothing
    } cases[] = {
        {"saved at closing", nullptr, false, "Alice\t80\r\n", nullptr},
        {"merged with what another copy saved", "Zed\t90\r\n", false,
         "Zed\t90\r\nAlice\t80\r\n", nullptr},
        {"still failing: told that it is lost", nullptr, true, "",
         "The entries not saved before are lost."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The case before closed its window, so each case needs a new one.
        form = Open();
        log->messages.clear();
        ASSERT_TRUE(QDir().mkdir(kScores));
        StartGame();
        log->answers = {QStringLiteral("Alice")};
        FinishAt(80);
        ASSERT_EQ(log->messages.size(), 1);
        EXPECT_TRUE(log->messages[0].endsWith(
            QStringLiteral("the game tries again with the next entry and when it closes.")));
        if (!c.stillBlocked) {
            ASSERT_TRUE(QDir().rmdir(kScores));
        }
        // Written after the window loaded its table, so only a merge at closing can keep both
        // Zed's 90 and Alice's 80, the higher first.
        if (c.otherCopysFile)
            WriteFile(kScores, c.otherCopysFile);
        EXPECT_TRUE(form->close());
        EXPECT_EQ(ReadFile(kScores), c.onDisk);
        if (c.toldAtClose) {
            // The first message came from the failed save at the end of the game, the second from
            // the failed try at closing.
            ASSERT_EQ(log->messages.size(), 2);
            EXPECT_TRUE(log->messages[1].endsWith(QString::fromUtf8(c.toldAtClose)));
        } else {
            EXPECT_EQ(log->messages.size(), 1);
        }
        // Only one of these two finds something to remove: the directory in the blocked case, the
        // file in the others.
        QDir().rmdir(kScores);
        QFile::remove(kScores);
    }
}

TEST_F(WindowPlay, TheListingAndAboutComeWithTheirKeys) {
    QTest::keyClick(form.get(), Qt::Key_F12);
    QTest::keyClick(form.get(), Qt::Key_F1);
    // The inner parentheses keep the comma between the two strings from splitting the macro's
    // arguments. With no scores yet, the listing is its heading alone.
    EXPECT_EQ(log->messages, (QStringList{QStringLiteral("Top10 players:\r\n"), AboutText()}));
}

TEST_F(WindowPlay, TheListingShowsWhatAnotherCopySavedMeanwhile) {
    WriteFile(kScores, "Alice\t80\r\n"); // another copy's game over, after this one started
    QTest::keyClick(form.get(), Qt::Key_F12);
    EXPECT_EQ(log->messages, QStringList{kListingOfAlice});
}

TEST_F(WindowPlay, ScoresFromTheFileAreListedAndAnUnreadableOneGivesAnEmptyTable) {
    WriteFile(kScores, "Carol\t300\r\nDave\t20\r\n");
    Restart();
    Click("File/Top10 players");
    EXPECT_EQ(log->messages.last(),
              QStringLiteral("Top10 players:\r\n\r\n\t1.\tCarol\t\t300\t\r\n\t2.\tDave\t\t20\t"));

    QFile::remove(kScores);
    ASSERT_TRUE(QDir().mkdir(kScores));
    // Cleared before the restart, so a complaint about the unreadable file at start would be
    // caught.
    log->messages.clear();
    Restart();
    EXPECT_TRUE(log->messages.isEmpty()) << "no message at start";
    Click("File/Top10 players");
    EXPECT_EQ(log->messages, QStringList{QStringLiteral("Top10 players:\r\n")});
}

} // namespace
