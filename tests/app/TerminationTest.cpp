// The program itself, stopped by a signal as at the end of a session: it closes its window the
// normal way and saves its settings.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <string>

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

// Starts the program in `dir` and sends it `signal` once it is ready for it, `later` ms after.
void StartAndSignal(QProcess &program, const QTemporaryDir &dir, int signal,
                    const QString &configHome = {}, int later = 200) {
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    if (!configHome.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DRAVEX_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return BlocksTerm(program.processId()); }, 10000));
    QTest::qWait(later); // a signal may come at any moment; let this one come a little later
    ::kill(static_cast<pid_t>(program.processId()), signal);
}

void Write(const QString &fileName, const QByteArray &bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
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

// A box at start-up, which nobody may be there to answer, does not hold a logout: the signal
// ends its event loop and the program, which saves what a signal saves later.
TEST(Termination, ASignalEndsTheProgramWhileABoxOfTheStartIsOpen) {
    const struct {
        const char *what;
        const char *file; // relative to the working folder
        QByteArray bytes;
        int status;
        bool settingsSaved;
    } cases[] = {
        {"an options line it cannot read", "config/dravex-brikon/options", "no such option = 1\n",
         0, true},
        // The settings file is gone before its box: nothing is left to save, and the start failed.
        {"a settings file it cannot read", "DravexBrikon.res", "not a settings file\n", 1, false},
    };
    for (const auto &c : cases) {
        for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
            SCOPED_TRACE(std::string(c.what) + ", signal " + std::to_string(signal));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            Write(dir.filePath(QString::fromLatin1(c.file)), c.bytes);
            QProcess program;
            // Late enough that the box is up: the program starts in well under a second.
            StartAndSignal(program, dir, signal, dir.filePath(QStringLiteral("config")), 1500);
            const bool ended = program.waitForFinished(20000);
            if (!ended) {
                program.kill();
                program.waitForFinished(10000);
            }
            ASSERT_TRUE(ended) << "still running 20 s after the signal";
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), c.status) << program.readAllStandardError().toStdString();
            EXPECT_EQ(QFile::exists(dir.filePath(QStringLiteral("DravexBrikon.res"))),
                      c.settingsSaved);
        }
    }
}

} // namespace
