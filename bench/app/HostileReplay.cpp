// The worst replays a forger can make, watched as the game watches them: the time to open one
// (or refuse it), to answer Esc while it plays at 8x, and its peak memory against a running
// game's; and `--verify` on each. Every watch is a process of its own.
//   hostile_replay [runs]            every replay `runs` times (default 5)
//   hostile_replay child game        a game at 50 ms a step for a few seconds; prints its peak
//   hostile_replay child watch       watches $HOSTILE_REPLAY; prints its figures
#include "FirstFrame.h"

#include "app/dialogs/AppTitle.h"
#include "app/window/GameForm.h"
#include "app/replays/ReplayWatcher.h"
#include "game/control/DravexBrikon.h"
#include "graphics/FontFaces.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayStore.h"
#include "tests/replay/ReplaySupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPlayMs = 2000; // played at 8x before Esc comes

// The two freezers of old (now refused), and the worst the reader still takes: the largest board
// at the largest block, a thousand keys and a change of block size between every two steps, to
// the size bound.
struct Hostile {
    const char *name;
    TReplay replay;
};

std::vector<Hostile> HostileReplays() {
    std::vector<Hostile> all;
    TReplay keys = PlayedGame(11);
    keys.Events.insert(keys.Events.begin() + 1, 480'000, TPlayEvent{TPlayAction::Left});
    all.push_back({"keys without steps (old freezer)", keys});
    TReplay huge = PlayedGame(11, "LLU..RRRU...", 64, 64);
    huge.Start[TPlaySetting::BlockSize] = 64;
    for (int n = 0; n < 20; ++n)
        huge.Events.insert(huge.Events.begin() + 1,
                           {TPlayAction::Setting, TPlaySetting::BlockSize, n % 2 ? 4 : 64});
    all.push_back({"64x64 board at 64 (old freezer)", huge});
    TReplay worst;
    worst.Name = "Worst";
    worst.Start.Width = worst.Start.Height = kPlayMaxBoard;
    worst.Start[TPlaySetting::BlockSize] = kPlayMaxBlockSize;
    // A group takes 1,002 bytes: a step, the keys, a setting and its value.
    for (qsizetype groups = (ReplayLimits::kMaxBytes - 256) / 1002; groups > 0; --groups) {
        worst.Events.push_back({TPlayAction::Step});
        for (int k = 1; k < kPlayMaxActsBetweenSteps; ++k)
            worst.Events.push_back({k % 2 ? TPlayAction::Left : TPlayAction::Right});
        worst.Events.push_back({TPlayAction::Setting, TPlaySetting::BlockSize,
                                worst.Events.size() % 2 ? kPlayMinBlockSize : kPlayMaxBlockSize});
    }
    all.push_back({"worst accepted (40x40 at 32, 1000 keys a step)", worst});
    return all;
}

void Print(const char *what, long long value) {
    std::printf("%s=%lld\n", what, value);
}

int GameChild(int argc, char **argv) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppTitle());
    RegisterFontFaces();
    TGameForm form;
    TFirstFrame frame(form.kt, [&] {
        form.kt->SetSpeed(50);
        form.kt->NewGame();
        QTimer::singleShot(kPlayMs, [&] {
            Print("peak_kib", PeakResidentKiB());
            QApplication::quit();
        });
    });
    form.show();
    return QApplication::exec();
}

int WatchChild(int argc, char **argv) {
    QApplication app(argc, argv);
    RegisterFontFaces();
    const long long start = MonotonicNs();
    TReplayRead read = ReadReplayFile(QString::fromLocal8Bit(std::getenv("HOSTILE_REPLAY")));
    if (!read.Replay) {
        Print("refused_ns", MonotonicNs() - start);
        Print("peak_kib", PeakResidentKiB());
        return 0;
    }
    TReplayWatcher watcher(std::move(*read.Replay));
    long long escAt = 0;
    // The longest the event loop went without turning: what any key, close or signal may wait.
    long long lastTurn = 0, longestBusy = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const long long now = MonotonicNs();
        if (lastTurn != 0)
            longestBusy = std::max(longestBusy, now - lastTurn);
        lastTurn = now;
    });
    TFirstFrame frame(watcher.findChild<TDravexBrikon *>(), [&] {
        Print("open_ns", MonotonicNs() - start);
        watcher.SetFactor(8);
        turns.start(1);
        QTimer::singleShot(kPlayMs, [&] {
            escAt = MonotonicNs();
            QCoreApplication::postEvent(
                &watcher, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        });
    });
    QObject::connect(&watcher, &QDialog::finished, [&] {
        Print("esc_ns", MonotonicNs() - escAt);
        Print("busy_ns", longestBusy);
        Print("peak_kib", PeakResidentKiB());
        QApplication::quit();
    });
    watcher.show();
    return QApplication::exec();
}

long long Figure(const std::string &text, const char *what) {
    const std::string key = std::string(what) + "=";
    const std::size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::atoll(text.c_str() + at + key.size());
}

// The wall time of `DravexBrikon3 --verify file`, and its exit status.
double VerifyMs(const std::string &file, int &status) {
    const long long start = MonotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(DRAVEX_PROGRAM, DRAVEX_PROGRAM, "--verify", file.c_str(),
              static_cast<char *>(nullptr));
        _exit(127);
    }
    waitpid(pid, &status, 0);
    status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return static_cast<double>(MonotonicNs() - start) / 1e6;
}

int Driver(const char *self, int runs) {
    QTemporaryDir dir;
    long long start = 0;
    std::vector<long long> gamePeak;
    for (int i = 0; i < runs; ++i)
        gamePeak.push_back(Figure(ChildOutput(self, "game", start), "peak_kib"));
    std::sort(gamePeak.begin(), gamePeak.end());
    std::printf("a running game: peak memory median %lld KiB\n", gamePeak[gamePeak.size() / 2]);
    std::fflush(stdout);
    for (const Hostile &h : HostileReplays()) {
        const QByteArray bytes = EncodeReplay(h.replay);
        const std::string file = dir.filePath(QStringLiteral("hostile.dbr")).toStdString();
        QFile out(QString::fromStdString(file));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return 1;
        out.close();
        double openMax = 0, escMax = 0, busyMax = 0;
        long long peakMax = 0;
        bool refused = false;
        for (int i = 0; i < runs; ++i) {
            const std::string text = ChildOutput(
                self, "watch", start, [&] { setenv("HOSTILE_REPLAY", file.c_str(), 1); });
            refused = Figure(text, "refused_ns") >= 0;
            const long long open = refused ? Figure(text, "refused_ns") : Figure(text, "open_ns");
            if (open < 0)
                return std::fprintf(stderr, "hostile_replay: a watch of %s failed\n", h.name), 1;
            openMax = std::max(openMax, static_cast<double>(open) / 1e6);
            escMax = std::max(escMax, static_cast<double>(Figure(text, "esc_ns")) / 1e6);
            busyMax = std::max(busyMax, static_cast<double>(Figure(text, "busy_ns")) / 1e6);
            peakMax = std::max(peakMax, Figure(text, "peak_kib"));
        }
        int status = 0;
        double verifyMax = 0;
        for (int i = 0; i < runs; ++i)
            verifyMax = std::max(verifyMax, VerifyMs(file, status));
        std::printf("%s, %lld bytes: %s in at most %.1f ms", h.name,
                    static_cast<long long>(bytes.size()), refused ? "refused" : "opened", openMax);
        if (!refused)
            std::printf("; Esc answered in at most %.1f ms, the event loop busy at most %.1f ms "
                        "at once",
                        escMax, busyMax);
        std::printf(
            "; peak %lld KiB (%.2fx the game's); --verify exits %d in at most %.0f ms\n", peakMax,
            static_cast<double>(peakMax) / static_cast<double>(gamePeak[gamePeak.size() / 2]),
            status, verifyMax);
        std::fflush(stdout); // before the next child inherits the buffer
    }
    std::printf("%d runs each, the slowest and largest of them shown\n", runs);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "child") == 0)
        return std::strcmp(argv[2], "game") == 0 ? GameChild(argc, argv) : WatchChild(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    return Driver("/proc/self/exe", runs);
}
