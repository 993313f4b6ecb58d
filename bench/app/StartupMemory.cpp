// Start-up time to the first painted frame and peak memory: the game's window against a bare Qt
// window with a menu bar. Each start is a process of its own, timed from just before its exec.
//   startup_memory [runs]          both kinds, alternating, `runs` times each (default 15)
//   startup_memory child game      one start of the game; prints its figures
// The bare window is startup_bare, linked against Qt alone.
#include "FirstFrame.h"

#include "app/AppTitle.h"
#include "app/GameForm.h"
#include "graphics/FontFaces.h"

#include <QApplication>
#include <QDir>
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
    std::printf("first_frame_ns=%lld peak_kib=%lld cpu_ns=%lld\n", firstFrameNs, PeakResidentKiB(),
                cpuNs);
    std::fflush(stdout);
    QApplication::quit();
}

int GameChild(int argc, char **argv) {
    QTemporaryDir dir; // no settings or score file: a first start
    QDir::setCurrent(dir.path());
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppTitle());
    RegisterFontFaces();
    TGameForm form;
    long long first = 0, cpu = 0;
    TFirstFrame frame(form.kt, [&] {
        first = MonotonicNs();
        cpu = ProcessCpuNs();
        form.kt->SetSpeed(50);
        form.kt->NewGame();
        QTimer::singleShot(kRunMs, [&] { Report(first, cpu); });
    });
    form.show();
    return QApplication::exec();
}

struct Figures {
    double startMs;
    double cpuMs; // of the child, up to its first frame
    long long peakKiB;
};

// Starts `program child kind` and reads its figures; false when it failed.
bool StartOnce(const char *program, const char *kind, Figures &out) {
    long long start = 0;
    const std::string text = ChildOutput(program, kind, start);
    long long first = 0, peak = 0, cpu = 0;
    const char *line = std::strstr(text.c_str(), "first_frame_ns=");
    if (line == nullptr || std::sscanf(line, "first_frame_ns=%lld peak_kib=%lld cpu_ns=%lld",
                                       &first, &peak, &cpu) != 3)
        return false;
    out = {static_cast<double>(first - start) / 1e6, static_cast<double>(cpu) / 1e6, peak};
    return true;
}

template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Driver(const char *self, int runs) {
    std::vector<double> startMs[2], cpuMs[2];
    std::vector<long long> peak[2];
    const char *kinds[2] = {"bare", "game"};
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < 2; ++k) {
            Figures f{};
            // The bare window is a program of its own, which maps Qt and nothing else.
            if (!StartOnce(k == 0 ? STARTUP_BARE : self, kinds[k], f)) {
                std::fprintf(stderr, "startup_memory: a %s start failed\n", kinds[k]);
                return 1;
            }
            startMs[k].push_back(f.startMs);
            cpuMs[k].push_back(f.cpuMs);
            peak[k].push_back(f.peakKiB);
        }
    for (int k = 0; k < 2; ++k)
        std::printf("%-5s first frame: median %.1f ms (min %.1f, max %.1f), CPU to it %.1f ms; "
                    "peak memory: median %lld KiB\n",
                    kinds[k], Median(startMs[k]),
                    *std::min_element(startMs[k].begin(), startMs[k].end()),
                    *std::max_element(startMs[k].begin(), startMs[k].end()), Median(cpuMs[k]),
                    Median(peak[k]));
    std::printf("game / bare: start-up %.2fx, CPU to the first frame %.2fx (goal within 1.3x), "
                "peak memory %.2fx (goal within 1.2x); %d starts each\n",
                Median(startMs[1]) / Median(startMs[0]), Median(cpuMs[1]) / Median(cpuMs[0]),
                static_cast<double>(Median(peak[1])) / static_cast<double>(Median(peak[0])), runs);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "child") == 0)
        return GameChild(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    return Driver("/proc/self/exe", runs);
}
