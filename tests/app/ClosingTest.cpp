// The ways out: a session that ends (a signal) while a box is open, and a close where the settings
// cannot be saved. Nothing the player earned is lost where it can be saved, and the window can
// always be closed.
#include "WindowFixture.h"

#include "app/session/EndDeadline.h"
#include "app/session/SessionEnd.h"
#include "app/session/TerminationSignals.h"
#include "support/FileSizeLimit.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

const QString kWayOut = QStringLiteral(
    "The settings cannot be saved there. Close without saving them, or Cancel to keep the game "
    "open and close it again once the folder takes the file.");

class Closing : public WindowTest {
  protected:
    void StartGame() {
        // A player's F2 follows the first frame, which starts the pads. Here no frame is painted,
        // and SDL's first start of them must not meet a sound playing: its hints take no lock.
        form->Pads();
        QTest::keyClick(form.get(), Qt::Key_F2);
        ASSERT_EQ(form->kt->State(), gsRunning);
    }
    void FinishAt(int score) {
        form->kt->SetGameScore(score);
        Click("File/Finish Game");
    }
};

// Sends `signal` as the system sends it to a process, which here may run threads of earlier tests
// that did not block it: to the thread that listens for it.
void SendToListener(int signal) {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) &&
            name.readAll().trimmed() == TTerminationSignals::kListenerName) {
            ASSERT_EQ(::syscall(SYS_tgkill, ::getpid(), task.toInt(), signal), 0);
            return;
        }
    }
    FAIL() << "no thread listens for signals";
}

// Polls for the open modal box of type T and hands it to `act` on the event loop that shows it.
template <typename T> void WhenOpen(QObject *context, std::function<void(T *)> act) {
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto *box = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            act(box);
        }
    });
    poll->start(10);
}

TEST_F(Closing, TheSessionEndingDuringTheNameQueryEntersWhatWasTyped) {
    const struct {
        const char *what;
        QString typing; // in the field as the signal comes
        bool scoresWritable;
        QByteArray onDisk;
        const char *onStderr; // null: nothing
    } cases[] = {
        {"a name typed", QStringLiteral("Bob the Builder"), true, "Bob the\t80\r\n", nullptr},
        {"the proposed name untouched", QStringLiteral("Player"), true, "Player\t80\r\n", nullptr},
        {"a score file that cannot be written", QStringLiteral("Bo"), false, "",
         "DravexBrikon3: The best scores could not be saved to Brikon.dat"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(kScores);
        QFile::remove(kRes);
        if (!c.scoresWritable) {
            ASSERT_TRUE(QDir().mkdir(kScores));
        }
        log = std::make_shared<TDialogLog>();
        form = Open();
        StartGame();
        log->typing = c.typing;
        log->whileQueryOpen = [this] { form->EndSession(); };
        testing::internal::CaptureStderr();
        FinishAt(80);
        const std::string stderrText = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(form->Closed());
        EXPECT_EQ(ReadFile(kScores), c.onDisk);
        EXPECT_TRUE(QFile::exists(kRes)) << "the settings are saved too";
        EXPECT_TRUE(log->messages.isEmpty()) << "no box, and no listing, once the session ends";
        if (c.onStderr) {
            EXPECT_NE(stderrText.find(c.onStderr), std::string::npos) << stderrText;
        } else {
            EXPECT_EQ(stderrText, "");
        }
        QDir().rmdir(kScores);
    }
}

TEST_F(Closing, ACloseThatCannotSaveOffersToCloseWithoutSaving) {
    const struct {
        const char *what;
        bool fullDisk; // else a folder stands where the file should go
        std::deque<bool> choices;
    } cases[] = {
        {"the button at once", false, {true}},
        {"kept open, then the button", false, {false, true}},
        {"a full disk, kept open, then the button", true, {false, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir().rmdir(kRes);
        QFile::remove(kRes);
        log = std::make_shared<TDialogLog>();
        form = Open();
        if (c.fullDisk) {
            ASSERT_TRUE(form->close());
            form = Open();
        } else {
            ASSERT_TRUE(QDir().mkdir(kRes));
        }
        const QByteArray before = ReadFile(kRes);
        log->closeChoices = c.choices;
        std::optional<FileSizeLimit> full;
        if (c.fullDisk)
            full.emplace(100);
        for (std::size_t i = 1; i < c.choices.size(); ++i) {
            EXPECT_FALSE(form->close()) << "Cancel keeps the window open";
            EXPECT_FALSE(form->Closed());
        }
        EXPECT_TRUE(form->close());
        full.reset();
        EXPECT_TRUE(form->Closed());
        ASSERT_EQ(log->messages.size(), static_cast<qsizetype>(c.choices.size()));
        for (const QString &message : log->messages) {
            EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot create file")) ||
                        message.contains(QStringLiteral("Stream write error")) ||
                        message.contains(QStringLiteral("ould not")))
                << message.toStdString();
            EXPECT_TRUE(message.endsWith(kWayOut)) << message.toStdString();
        }
        EXPECT_EQ(ReadFile(kRes), before) << "nothing half-written in place of the old settings";
    }
}

TEST_F(Closing, TheSessionEndingWhereNothingCanBeSavedClosesAndSaysSoOnStderr) {
    ASSERT_TRUE(QDir().mkdir(kRes));
    form = Open();
    testing::internal::CaptureStderr();
    form->EndSession();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(form->Closed());
    EXPECT_TRUE(log->messages.isEmpty()) << "no box once the session ends";
    EXPECT_NE(stderrText.find("DravexBrikon3: the settings were not saved: Cannot create file"),
              std::string::npos)
        << stderrText;
}

// The real boxes, and a real signal through the signalfd as the program takes it.
TEST_F(Closing, ASignalDuringTheRealNameQueryEntersWhatWasTyped) {
    TTerminationSignals endSignals;
    form = std::make_unique<TGameForm>();
    endSignals.Watch({}, [this] { form->EndSession(); });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    StartGame();
    WhenOpen<QInputDialog>(form.get(), [](QInputDialog *query) {
        QTest::keyClicks(query->findChild<QLineEdit *>(), QStringLiteral("Bo"));
        SendToListener(SIGTERM);
    });
    FinishAt(80); // returns once the query has closed
    EXPECT_TRUE(form->Closed());
    EXPECT_EQ(ReadFile(kScores), QByteArray("Bo\t80\r\n"));
    EXPECT_TRUE(QFile::exists(kRes));
}

TEST_F(Closing, TheRealBoxOfAFailedSaveHasACloseWithoutSavingButton) {
    ASSERT_TRUE(QDir().mkdir(kRes));
    form = std::make_unique<TGameForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QString shown;
    WhenOpen<QMessageBox>(form.get(), [&shown](QMessageBox *box) {
        shown = box->text();
        for (QAbstractButton *button : box->buttons())
            if (button->text() == QStringLiteral("Close without saving"))
                return button->click();
        box->reject(); // no way out: the close fails below
    });
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(form->Closed());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Cannot create file"))) << shown.toStdString();
}

using namespace std::chrono_literals;

// Whatever holds the main thread (a replay that takes long, a hung save), a signal ends the
// program within its deadline, saying that not everything was saved.
TEST_F(Closing, ASignalEndsTheProgramWhileTheMainThreadIsHeld) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EXIT(
        {
            TEndDeadline deadline(300ms);
            TTerminationSignals endSignals;
            form = Open();
            TSessionEnd sessionEnd(endSignals, deadline);
            sessionEnd.SetWindow(*form);
            SendToListener(SIGTERM);
            std::this_thread::sleep_for(60s); // its event loop is never read again
        },
        testing::ExitedWithCode(1), "DravexBrikon3: ended before everything was saved");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 40s) << "the deadline waited";
}

// A signal while the box of a failed save is open: the close goes on after the box and saves
// the scores, so nothing counts as saved until it has. Here another copy holds the score file
// longer than the deadline, and the entry the close was to save is reported lost.
TEST_F(Closing, ASignalDuringTheBoxOfAFailedSaveWaitsForTheScoresToBeSaved) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TEndDeadline deadline(800ms);
            TTerminationSignals endSignals;
            form = Open();
            TSessionEnd sessionEnd(endSignals, deadline);
            sessionEnd.SetWindow(*form);
            ASSERT_TRUE(QDir().mkdir(kScores)); // the entry cannot be saved at once: kept
            log->answers = {QStringLiteral("Bob")};
            StartGame();
            FinishAt(80);
            ASSERT_TRUE(QDir().rmdir(kScores));
            QLockFile otherCopy(kScores + QStringLiteral(".lock"));
            ASSERT_TRUE(otherCopy.tryLock(0));
            ASSERT_TRUE(QDir().mkdir(kRes)); // the close cannot save the settings: it asks
            log->whileCloseBoxOpen = [this] {
                SendToListener(SIGTERM);
                EXPECT_TRUE(QTest::qWaitFor([this] { return log->closedAll; }, 20000));
            };
            form->close();
            std::this_thread::sleep_for(60s);
        },
        testing::ExitedWithCode(1), "DravexBrikon3: ended before everything was saved");
}

// Where no signalfd can be had, the signals are not left blocked, and each still reaches both
// calls through the handler's pipe.
TEST(TerminationSignals, WithoutASignalFdAHandlerTakesTheSignals) {
    TTerminationSignals endSignals([](const sigset_t &) { return -1; });
    sigset_t blocked;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    std::atomic<int> atOnce = 0;
    int onMain = 0;
    endSignals.Watch([&atOnce] { ++atOnce; }, [&onMain] { ++onMain; });
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        EXPECT_FALSE(sigismember(&blocked, signal));
        const int before = onMain;
        ::raise(signal);
        EXPECT_TRUE(QTest::qWaitFor([&] { return onMain > before; }, 20000));
        EXPECT_EQ(atOnce.load(), onMain);
    }
}

} // namespace
