// game_cpu <DravexBrikon3> [seconds]
// A measuring program, not a test: runs the real game against a private PulseAudio server (the
// tests' fixture) on SDL's pulseaudio driver and prints the CPU of the game and of the server,
// the null sink's state and the game's streams, over `seconds` (10) in four states: no game
// yet, a game running (the drop key held now and then, so that pieces land with sounds), paused
// after sounds, and after a game over, first with its name dialog open, then with it closed.
// The last three are measured once the device has had its silence (5 s after the state
// began). The threads alive at both ends of a state are listed with their share. Needs a display and xdotool:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/default/bench/sound/game_cpu
//       build/default/app/DravexBrikon3   (one command line)
// CPU is read twice: from the process's ticks (/proc/PID/stat, 10 ms steps, counts threads that
// ended) and from its threads' scheduler times (/proc/PID/task/*/schedstat, nanoseconds).
#include "tests/sound/PulseServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

namespace {

// Scheduler time of each living thread, by "name/tid".
std::map<QString, double> ThreadSeconds(qint64 pid) {
    std::map<QString, double> seconds;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (stat.open(QIODevice::ReadOnly) && comm.open(QIODevice::ReadOnly))
            seconds[QString::fromLocal8Bit(comm.read(64).trimmed()) + QLatin1Char('/') + task] =
                stat.read(256).split(' ').value(0).toDouble() / 1e9;
    }
    return seconds;
}

double Sum(const std::map<QString, double> &seconds) {
    double sum = 0;
    for (const auto &[name, s] : seconds)
        sum += s;
    return sum;
}

QString Xdotool(const QStringList &arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(10000);
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Measure(const char *what, const TPulseServer &server, qint64 game, int seconds) {
    const auto pid = static_cast<pid_t>(game);
    const double ticks0 = ProcessCpuSeconds(pid);
    const auto threads0 = ThreadSeconds(game);
    const double server0 = server.ServerCpuSeconds();
    Sleep(seconds);
    const auto threads1 = ThreadSeconds(game);
    const double share = 100.0 / seconds;
    const QString inputs = server.Pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    const auto ours = inputs.count(QStringLiteral("application.process.id = \"%1\"").arg(game));
    std::printf("%-22s game %.3f %% (ticks) %.4f %% (threads)  server %.3f %%  sink %s, "
                "game's streams %lld\n",
                what, (ProcessCpuSeconds(pid) - ticks0) * share,
                (Sum(threads1) - Sum(threads0)) * share,
                (server.ServerCpuSeconds() - server0) * share, qPrintable(server.SinkState()),
                static_cast<long long>(ours));
    // The threads that ran, those alive at both ends.
    for (const auto &[name, s] : threads1)
        if (auto before = threads0.find(name);
            before != threads0.end() && s - before->second > 1e-6)
            std::printf("    %-24s %.4f %%\n", qPrintable(name), (s - before->second) * share);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: game_cpu <DravexBrikon3> [seconds]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString program = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    TPulseServer server;
    if (!server.Ready()) {
        std::fprintf(stderr, "the private PulseAudio server did not start: %s\n",
                     qPrintable(server.Error()));
        return 1;
    }
    QTemporaryDir work; // a first start: no settings, no scores; the game's own sounds
    for (const QString &name : QDir(QStringLiteral(DRAVEX_ASSETS)).entryList({"*.mp3"}))
        QFile::copy(QStringLiteral(DRAVEX_ASSETS "/") + name, work.filePath(name));
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // names the server
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(work.path());
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(program, {});
    if (!game.waitForStarted(10000)) {
        std::fprintf(stderr, "the game did not start: %s\n", qPrintable(game.errorString()));
        return 1;
    }
    const qint64 pid = game.processId();
    const QString window = Xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                    QStringLiteral("--pid"), QString::number(pid),
                                    QStringLiteral("--name"), QStringLiteral("Dravex Brikon")})
                               .section(QLatin1Char('\n'), 0, 0);
    Sleep(3); // started and painted
    // Keys go to the focused window through XTEST, as a keyboard's would: Qt takes no sent
    // events, and Xvfb has no window manager to activate a window.
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    const auto key = [](const char *verb, const char *names) {
        Xdotool(QStringList{QString::fromLatin1(verb)} +
                QString::fromLatin1(names).split(QLatin1Char(' ')));
    };

    Measure("no game:", server, pid, seconds);

    key("key", "F2");
    Sleep(1);
    // A brisk player: a piece dropped every 2 s, to the left, the right or the middle, so that
    // the game goes on.
    std::thread player([&] {
        for (int i = 0; i < seconds / 2; ++i) {
            if (i % 3 < 2)
                key("key", i % 3 == 0 ? "Left Left Left Left" : "Right Right Right Right");
            key("keydown", "Down");
            Sleep(0.6);
            key("keyup", "Down");
            Sleep(1.4);
        }
    });
    Measure("game running:", server, pid, seconds);
    player.join();

    key("keydown", "Down");
    Sleep(0.6);
    key("keyup", "Down");
    Sleep(0.4);
    key("key", "space");
    Sleep(5);
    Measure("paused after sounds:", server, pid, seconds);

    key("key", "space");
    key("keydown", "Down"); // every piece falls fast and lands on the last: the game ends
    Sleep(25);
    key("keyup", "Down");
    Sleep(5);
    Measure("game over, name asked:", server, pid, seconds); // the dialog's cursor blinks
    key("key", "Escape");
    Sleep(1);
    Measure("after game over:", server, pid, seconds);

    game.terminate();
    if (!game.waitForFinished(5000))
        game.kill();
    game.waitForFinished(5000);
    return 0;
}
