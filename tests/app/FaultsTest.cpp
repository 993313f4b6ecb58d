// Faults from outside while the program runs: a full disk at each save, sounds that vanish or
// turn to garbage. The game goes on, the player is told where there is a box for it, and nothing
// already saved is lost.
#include "WindowFixture.h"

#include "support/FileSizeLimit.h"

#include <QFile>
#include <QTest>

namespace {

TEST_F(WindowTest, AFullDiskAtCloseKeepsTheWindowOpenAndTheOldSettings) {
    form = Open();
    ASSERT_TRUE(form->close());
    const QByteArray saved = ReadFile(kRes);
    ASSERT_FALSE(saved.isEmpty());
    form = Open();
    Click("Settings/Block size/24");
    {
        FileSizeLimit full(100);
        EXPECT_FALSE(form->close());
    }
    EXPECT_FALSE(form->Closed());
    ASSERT_EQ(log->messages.size(), 1);
    EXPECT_EQ(ReadFile(kRes), saved) << "a cut-off file replaced the old settings";
    EXPECT_TRUE(form->close()) << "the next close tries again";
    EXPECT_NE(ReadFile(kRes), saved);
}

TEST_F(WindowTest, AFullDiskAfterANameKeepsTheOldScoresAndTheEntry) {
    WriteFile(kScores, "Alice\t80\r\n");
    form = Open();
    QTest::keyClick(form.get(), Qt::Key_F2);
    form->kt->SetGameScore(50);
    log->answers = {QStringLiteral("Bob")};
    {
        FileSizeLimit full(4);
        Click("File/Finish Game");
    }
    ASSERT_EQ(log->messages.size(), 1) << "told, and no listing";
    EXPECT_EQ(ReadFile(kScores), QByteArray("Alice\t80\r\n"));
    QTest::keyClick(form.get(), Qt::Key_F2);
    form->kt->SetGameScore(10);
    log->answers = {QStringLiteral("Carol")};
    Click("File/Finish Game");
    EXPECT_EQ(ReadFile(kScores), QByteArray("Alice\t80\r\nBob\t50\r\nCarol\t10\r\n"));
}

TEST_F(WindowTest, SoundsThatVanishOrTurnToGarbageMidGameLeaveTheGameRunning) {
    for (const char *name : {"sndBlock.mp3", "sndLine.mp3", "sndOver.mp3"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVEX_ASSETS "/") + name, name)) << name;
    form = Open();
    TDravexBrikon *kt = form->kt;
    kt->SetSpeed(0);
    QTest::keyClick(kt, Qt::Key_F2);
    const auto playUntil = [&](long long steps) {
        const long long until = kt->StepCount() + steps;
        for (int i = 0; i < 20000 && kt->StepCount() < until && kt->State() == gsRunning; ++i)
            QTest::qWait(1);
    };
    playUntil(60);
    QFile::remove("sndBlock.mp3");
    WriteFile("sndLine.mp3", QByteArray(5000, '\x5A'));
    WriteFile("sndOver.mp3", QByteArray());
    const long long broken = kt->StepCount();
    if (kt->State() != gsRunning) // the first game may already be over
        QTest::keyClick(kt, Qt::Key_F2);
    // Moving the shape keeps it alive long enough for the sounds to be asked for again.
    for (int i = 0; i < 100000 && kt->State() == gsRunning; ++i) {
        QTest::keyClick(kt, Qt::Key_Left);
        QTest::qWait(1);
    }
    EXPECT_EQ(kt->State(), gsOver) << "the game ran to its end";
    EXPECT_GE(kt->StepCount() - broken, 20) << "steps went on after the sounds broke";
}

} // namespace
