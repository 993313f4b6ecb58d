// bench_input [--benchmark_filter=...]
// The pads, with SDL's virtual joystick standing in for a real one:
//  - BM_Poll: one look at the pads, called directly (no pad, one pad);
//  - BM_ButtonToCommand: from a button's change to the command reaching the target, with the
//    unit's own timer running in the event loop as in the game; each change comes at a random
//    moment of the timer's period. Goal: within 10 ms;
//  - BM_IdleCpu: CPU time of this whole process (all threads) over 10 s of its event loop while
//    nothing is pressed: without the unit, with it and no pad, with it and one pad, and with a
//    pad while the target refuses commands. The game's own window adds what
//    bench/app/cpu_usage.sh measures; the real program has no virtual pad to offer.
#include "bench/support/BenchMain.h"
#include "tests/input/VirtualPad.h"

#include "input/PadInput.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <ctime>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

class TTimedTarget : public TPadTarget {
  public:
    bool Accepts() const override { return accepts; }
    void Press(TPadCommand, bool) override { told = true; }
    void Release(TPadCommand) override { told = true; }
    bool told = false;
    bool accepts = true;
};

void BM_Poll(benchmark::State &state) {
    TTimedTarget target;
    TPadInput input(target);
    input.Start();
    std::unique_ptr<TVirtualPad> pad;
    if (state.range(0) > 0)
        pad = std::make_unique<TVirtualPad>();
    std::int64_t now = 0;
    input.Poll(++now);
    for (auto _ : state)
        input.Poll(++now);
    state.counters["pads"] = input.PadCount();
}
BENCHMARK(BM_Poll)->Arg(0)->Arg(1);

// Runs the event loop for `ms` milliseconds.
void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

void BM_ButtonToCommand(benchmark::State &state) {
    TTimedTarget target;
    TPadInput input(target);
    input.Start();
    TVirtualPad pad;
    RunFor(50); // the unit finds the pad and takes its fast pace
    std::mt19937 random(21);
    std::uniform_int_distribution<int> phase(0, 2 * TPadInput::kPadPollMs);
    std::vector<double> latencies;
    bool down = false;
    for (auto _ : state) {
        RunFor(phase(random));
        target.told = false;
        down = !down;
        QElapsedTimer clock;
        clock.start();
        pad.Button(SDL_CONTROLLER_BUTTON_A, down);
        while (!target.told && clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        latencies.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["median_ms"] = Percentile(latencies, 0.5);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
    state.counters["max_ms"] = Percentile(latencies, 1.0);
}
BENCHMARK(BM_ButtonToCommand)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

// The scheduler's own count, to the nanosecond: getrusage counts in clock ticks of 4 ms here,
// coarser than what is measured.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Arg: -1 without the unit, 0 with it and no pad, 1 with it and one pad, 2 with one pad while
// the target refuses commands (the window inactive or under a dialog).
void BM_IdleCpu(benchmark::State &state) {
    constexpr int kSeconds = 10;
    TTimedTarget target;
    target.accepts = state.range(0) != 2;
    std::unique_ptr<TPadInput> input;
    std::unique_ptr<TVirtualPad> pad;
    if (state.range(0) >= 0) {
        input = std::make_unique<TPadInput>(target);
        input->Start();
    }
    if (state.range(0) > 0)
        pad = std::make_unique<TVirtualPad>();
    RunFor(50);
    for (auto _ : state) {
        const double before = CpuSeconds();
        RunFor(kSeconds * 1000);
        state.counters["cpu_percent"] = (CpuSeconds() - before) / kSeconds * 100.0;
    }
    state.counters["pads"] = input ? input->PadCount() : 0;
}
BENCHMARK(BM_IdleCpu)->DenseRange(-1, 2)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv, [](const TimesReporter &) {});
}
