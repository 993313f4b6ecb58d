// The program itself, stopped by a signal as at the end of a session: it closes its window the
// normal way and saves its settings.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Whether the process has blocked SIGTERM yet, which it does before anything else.
bool BlocksTerm(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigBlk:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// Starts the program in `dir` and sends it `signal` once it is ready for it.
void StartAndSignal(QProcess &program, const QTemporaryDir &dir, int signal) {
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DRAVEX_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return BlocksTerm(program.processId()); }, 10000));
    QTest::qWait(200); // a signal may come at any moment; let this one come a little later
    ::kill(static_cast<pid_t>(program.processId()), signal);
}

TEST(Termination, EachSignalClosesTheWindowAndSavesTheSettings) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QProcess program;
        StartAndSignal(program, dir, signal);
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("DravexBrikon.res"))));
    }
}

// A logout must not wait for a box that nobody answers: where the settings cannot be written,
// the program still ends, and says on stderr what it could not save.
TEST(Termination, ASignalEndsTheProgramWhereTheSettingsCannotBeSaved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("DravexBrikon.res")));
    QProcess program;
    StartAndSignal(program, dir, SIGTERM);
    ASSERT_TRUE(program.waitForFinished(20000)) << "still running after 20 s";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains(
        "DravexBrikon3: the settings were not saved: Cannot create file"));
}

} // namespace
