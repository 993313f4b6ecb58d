// Start-up time to the first painted frame and peak memory: the game's window against a bare Qt
// window with a menu bar. Each start is a process of its own, timed from just before its exec.
//   startup_memory [runs]          every kind, alternating, `runs` times each (default 15)
//   startup_memory child start     one start of the game left at its start screen, as a player
//                                  starts it; prints its figures
//   startup_memory child game      the same with a game played at once, with its sounds
//   startup_memory child silent    the same game with the sound off, which leaves SDL unloaded
// The bare window is startup_bare, linked against Qt alone.
#include "FirstFrame.h"

#include "app/dialogs/AppTitle.h"
#include "app/window/GameForm.h"
#include "graphics/FontFaces.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// How long each start goes on after its first frame: a game runs, the bare window idles.
constexpr int kRunMs = 3000;

void Report(long long firstFrameNs, long long cpuNs) {
    std::printf("first_frame_ns=%lld peak_kib=%lld cpu_ns=%lld sdl=%d\n", firstFrameNs,
                PeakResidentKiB(), cpuNs, SdlMapped() ? 1 : 0);
    std::fflush(stdout);
    QApplication::quit();
}

enum class TPlay { None, Silent, WithSound };

int GameChild(int argc, char **argv, TPlay play) {
    QTemporaryDir dir; // no settings or score file: a first start
    QDir::setCurrent(dir.path());
    if (play == TPlay::WithSound) // the game's sounds beside it, as the installed game has them
        for (const QString &name : QDir(DRAVEX_SOUNDS).entryList({"*.mp3"}, QDir::Files))
            QFile::copy(QDir(DRAVEX_SOUNDS).filePath(name), name);
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppTitle());
    RegisterFontFaces();
    TGameForm form;
    long long first = 0, cpu = 0;
    TFirstFrame frame(form.kt, [&] {
        first = MonotonicNs();
        cpu = ProcessCpuNs();
        if (play != TPlay::None) {
            form.kt->SetPlaySound(play == TPlay::WithSound);
            form.kt->SetSpeed(50);
            form.kt->NewGame();
        }
        QTimer::singleShot(kRunMs, [&] { Report(first, cpu); });
    });
    form.show();
    return QApplication::exec();
}

struct Figures {
    double startMs;
    double cpuMs; // of the child, up to its first frame
    long long peakKiB;
    int sdl; // whether SDL was mapped at the end
};

// Starts `program child kind` and reads its figures; false when it failed.
bool StartOnce(const char *program, const char *kind, Figures &out) {
    long long start = 0;
    const std::string text = ChildOutput(program, kind, start);
    long long first = 0, peak = 0, cpu = 0;
    int sdl = 0;
    const char *line = std::strstr(text.c_str(), "first_frame_ns=");
    if (line == nullptr || std::sscanf(line, "first_frame_ns=%lld peak_kib=%lld cpu_ns=%lld sdl=%d",
                                       &first, &peak, &cpu, &sdl) != 4)
        return false;
    out = {static_cast<double>(first - start) / 1e6, static_cast<double>(cpu) / 1e6, peak, sdl};
    return true;
}

template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Driver(const char *self, int runs) {
    constexpr int kKinds = 4;
    std::vector<double> startMs[kKinds], cpuMs[kKinds];
    std::vector<long long> peak[kKinds];
    int sdl[kKinds] = {};
    const char *kinds[kKinds] = {"bare", "start", "silent", "game"};
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < kKinds; ++k) {
            Figures f{};
            // The bare window is a program of its own, which maps Qt and nothing else.
            if (!StartOnce(k == 0 ? STARTUP_BARE : self, kinds[k], f)) {
                std::fprintf(stderr, "startup_memory: a %s start failed\n", kinds[k]);
                return 1;
            }
            startMs[k].push_back(f.startMs);
            cpuMs[k].push_back(f.cpuMs);
            peak[k].push_back(f.peakKiB);
            sdl[k] += f.sdl;
        }
    for (int k = 0; k < kKinds; ++k)
        std::printf("%-5s first frame: median %.1f ms (min %.1f, max %.1f), CPU to it %.1f ms; "
                    "peak memory: median %lld KiB; SDL mapped in %d of %d\n",
                    kinds[k], Median(startMs[k]),
                    *std::min_element(startMs[k].begin(), startMs[k].end()),
                    *std::max_element(startMs[k].begin(), startMs[k].end()), Median(cpuMs[k]),
                    Median(peak[k]), sdl[k], runs);
    // The game's kinds share their way to the first frame; they differ only after it.
    std::vector<double> allCpu, allStart;
    for (int k = 1; k < kKinds; ++k) {
        allCpu.insert(allCpu.end(), cpuMs[k].begin(), cpuMs[k].end());
        allStart.insert(allStart.end(), startMs[k].begin(), startMs[k].end());
    }
    const auto peakRatio = [&](int k) {
        return static_cast<double>(Median(peak[k])) / static_cast<double>(Median(peak[0]));
    };
    std::printf("game / bare: start-up %.2fx, CPU to the first frame %.2fx (goal within 1.3x); "
                "peak memory at the start screen %.2fx (goal within 1.2x), a game without "
                "sound %.2fx, with sound %.2fx; %d starts each\n",
                Median(allStart) / Median(startMs[0]), Median(allCpu) / Median(cpuMs[0]),
                peakRatio(1), peakRatio(2), peakRatio(3), runs);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "child") == 0)
        return GameChild(argc, argv,
                         std::strcmp(argv[2], "game") == 0     ? TPlay::WithSound
                         : std::strcmp(argv[2], "silent") == 0 ? TPlay::Silent
                                                               : TPlay::None);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    return Driver("/proc/self/exe", runs);
}
