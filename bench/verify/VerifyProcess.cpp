// `DravexBrikon3 --verify FILE` against the reference (a program that reads the file and checks
// its CRC, linking the standard library alone), each a whole process, on a ten-minute game that
// the bot plays and the game's own writer records. The programs take turns, their order turned
// round every round, so that a busy moment costs each alike; the medians of wall and CPU time
// and their ratios are printed. Then the same programs started with no display, which load the
// game and end at its first line: what splitting the check from the game costs the game's start.
//
//   verify_process [runs] [another DravexBrikon3 ...]
//   verify_process --write FILE      only writes the replay (verify_instructions.sh counts on it)
//
// Further programs (an older build, say) are measured in the same rounds.
#include "replay/ReplayFormat.h"
#include "tests/replay/ReplayBot.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TSample {
    double WallMs;
    double CpuMs;
    int Status;
};

TSample Run(const std::vector<std::string> &args, bool display = true) {
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr); // or the child writes what is buffered again as it closes its copy
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        if (!display) {
            std::freopen("/dev/null", "w", stderr);
            for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                unsetenv(name);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {wall, ms(usage.ru_utime) + ms(usage.ru_stime),
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct TProgram {
    std::string Name;
    std::vector<std::string> Args;
    int Expected;
    std::vector<double> Wall, Cpu;
};

} // namespace

int main(int argc, char **argv) {
    const bool writeOnly = argc == 3 && std::string(argv[1]) == "--write";
    const int runs = argc > 1 && !writeOnly ? std::max(1, std::atoi(argv[1])) : 200;
    QTemporaryDir dir;
    const TReplay replay = TReplayBot(1, 500).Play(1LL << 40, 10 * 60 * 1000);
    const QByteArray bytes = EncodeReplay(replay);
    const std::string file =
        writeOnly ? argv[2] : dir.filePath(QStringLiteral("ten-minutes.dbr")).toStdString();
    QFile out(QString::fromStdString(file));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return 1;
    out.close();
    std::printf("replay: %lld bytes, %lld steps, %zu events, score %d\n",
                static_cast<long long>(bytes.size()), static_cast<long long>(replay.StepCount()),
                replay.Events.size(), replay.Score);
    if (writeOnly)
        return 0;

    std::vector<TProgram> programs{
        {"reference", {VERIFY_REFERENCE, file}, 0, {}, {}},
        {"DravexBrikon3", {DRAVEX_PROGRAM, "--verify", file}, 0, {}, {}}};
    for (int i = 2; i < argc; ++i)
        programs.push_back({argv[i], {argv[i], "--verify", file}, 0, {}, {}});
    const auto measure = [runs](std::vector<TProgram> &programs, bool display) {
        for (int round = 0; round < runs; ++round)
            for (std::size_t k = 0; k < programs.size(); ++k) {
                TProgram &p = programs[round % 2 ? programs.size() - 1 - k : k];
                const TSample s = Run(p.Args, display);
                if (s.Status != p.Expected) {
                    std::fprintf(stderr, "%s exited %d, not %d\n", p.Name.c_str(), s.Status,
                                 p.Expected);
                    std::exit(1);
                }
                p.Wall.push_back(s.WallMs);
                p.Cpu.push_back(s.CpuMs);
            }
        const double refWall = Median(programs[0].Wall), refCpu = Median(programs[0].Cpu);
        std::printf("%d runs each, interleaved; medians, and ratios to the first\n", runs);
        for (const TProgram &p : programs)
            std::printf("%-40s wall %7.2f ms (%5.2fx)   cpu %7.2f ms (%5.2fx)\n", p.Name.c_str(),
                        Median(p.Wall), Median(p.Wall) / refWall, Median(p.Cpu),
                        Median(p.Cpu) / refCpu);
        std::fflush(stdout);
    };
    std::printf("--verify FILE:\n");
    measure(programs, true);

    std::vector<TProgram> starts;
    for (std::size_t i = 1; i < programs.size(); ++i)
        starts.push_back({programs[i].Name, {programs[i].Args[0]}, 1, {}, {}});
    std::printf("started with no display (loaded, ended at the game's first line):\n");
    measure(starts, false);
    return 0;
}
