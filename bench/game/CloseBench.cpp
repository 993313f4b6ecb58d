// How long the game control takes to go (what closing the window waits for) while the longest
// sound the game accepts (30 s) is being played, against the same while nothing plays.
#include "bench/support/BenchMain.h"

#include "game/control/DravexBrikon.h"
#include "sound/SoundDecoder.h"
#include "tests/sound/SoundFiles.h"

#include <QWidget>

#include <chrono>
#include <thread>

namespace {

void CloseControl(benchmark::State &state, bool playing) {
    TSoundFiles files;
    const QString over = files.Tone("over.wav", static_cast<int>(kMaxSoundMs));
    for (auto _ : state) {
        QWidget window;
        auto *kt = new TDravexBrikon(&window);
        kt->SetSpeed(60 * 60 * 1000);
        kt->SetsndGameOver(over);
        kt->NewGame();
        if (playing) {
            kt->GameOver();
            std::this_thread::sleep_for(std::chrono::milliseconds(500)); // opened and playing
        }
        const auto start = std::chrono::steady_clock::now();
        delete kt;
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

BENCHMARK_CAPTURE(CloseControl, while_30s_sound_plays, true)
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CloseControl, silent, false)
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return RunBenchmarks(argc, argv, [](const TimesReporter &) {});
}
