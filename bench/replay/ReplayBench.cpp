// Replays: verifying a long game by the rules alone (a player would notice 50 ms), the size of
// a ten-minute game's replay, and what recording adds to a step of the real control.
#include "bench/support/BenchMain.h"

#include "game/control/DravexBrikon.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayRecorder.h"
#include "tests/replay/ReplayBot.h"

#include <QWidget>

namespace {

void BM_VerifyLongReplay(benchmark::State &state) {
    const TReplay replay = TReplayBot(1, 500).Play(state.range(0), 1LL << 60);
    bool verified = true;
    for (auto _ : state)
        verified = verified && VerifyReplay(replay).Verified();
    if (!verified)
        state.SkipWithError(VerifyReplay(replay).Error.toStdString().c_str());
    state.counters["steps"] = static_cast<double>(replay.StepCount());
    state.counters["events"] = static_cast<double>(replay.Events.size());
}
BENCHMARK(BM_VerifyLongReplay)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The checksum over a ten-minute replay and over a file of 1 MiB.
void BM_ReplayChecksum(benchmark::State &state) {
    const QByteArray bytes(static_cast<qsizetype>(state.range(0)), '\x5A');
    for (auto _ : state)
        benchmark::DoNotOptimize(ReplayChecksum(bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReplayChecksum)->Arg(4462)->Arg(1 << 20);

// Ten minutes at the default pace (500 ms a step, 30 ms under the fast drop).
void BM_TenMinuteReplay(benchmark::State &state) {
    const TReplay replay = TReplayBot(1, 500).Play(1LL << 40, 10 * 60 * 1000);
    QByteArray bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(bytes = EncodeReplay(replay));
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["steps"] = static_cast<double>(replay.StepCount());
    state.counters["events"] = static_cast<double>(replay.Events.size());
    state.counters["score"] = replay.Score;
    double ms = 0;
    bool fast = false;
    for (const TPlayEvent &e : replay.Events) {
        fast = e.Action == TPlayAction::FastDrop ? true : e.Action == TPlayAction::Release ? false : fast;
        ms += e.Action == TPlayAction::Step ? (fast ? 30 : 500) : 0;
    }
    state.counters["seconds"] = ms / 1000; // under 600 if the game ended first
}
BENCHMARK(BM_TenMinuteReplay)->Unit(benchmark::kMicrosecond);

// One step of the real control, painted, in a window; with the game recorded or not.
void ControlStep(benchmark::State &state, bool recorded) {
    QWidget window;
    auto *kt = new TDravexBrikon(&window);
    TReplayRecorder recorder;
    if (recorded)
        kt->SetPlayLog(&recorder);
    kt->SetSpeed(60 * 60 * 1000);
    kt->SetPlaySound(false);
    kt->SeedRandom(1);
    kt->NewGame();
    for (auto _ : state) {
        kt->Step();
        if (kt->State() != gsRunning) {
            state.PauseTiming();
            kt->NewGame();
            state.ResumeTiming();
        }
    }
}
BENCHMARK_CAPTURE(ControlStep, without_recording, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ControlStep, recorded, true)->Unit(benchmark::kMicrosecond);

// What recording itself adds: one event kept.
void BM_RecordEvent(benchmark::State &state) {
    TReplayRecorder recorder;
    recorder.Started(TPlayStart{});
    long long n = 0;
    for (auto _ : state) {
        recorder.Acted({TPlayAction::Step});
        if (++n == 100'000) { // a replay's bound is near: begin another
            state.PauseTiming();
            recorder.Started(TPlayStart{});
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RecordEvent)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv, [](const TimesReporter &times) {
        times.PrintRatio("a recorded step", "ControlStep/recorded",
                         "ControlStep/without_recording", "x a step without recording");
    });
}
