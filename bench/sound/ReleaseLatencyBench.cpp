// The first sound with the device open (paused after an earlier sound, as during a game) and
// with the device released after a silence, against a private PulseAudio server on SDL's
// pulseaudio driver. Latency is from the play call until the server's null sink has played the
// sound's first samples, as its monitor records them: that is what a listener would hear, and
// it takes in the stream's creation, which a release adds. The monitor's own fragments (5 ms)
// are part of both figures. Goals: open within 1.5 buffers (35 ms), released within 50 ms.
// Also: how long the play call itself takes, and how long a release holds the output's lock
// (what a sound command of another thread could wait for at worst).
#include "bench/support/BenchMain.h"

#include "sound/AudioOutput.h"
#include "sound/DravexSound.h"
#include "tests/sound/PulseServer.h"
#include "tests/sound/SoundFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

// A sound of silence, so that what the monitor records afterwards is only the tone's.
QByteArray SilentWav(int ms) {
    QByteArray wav = TSoundFiles::ToneWav(ms);
    constexpr qsizetype kHeaderBytes = 44;
    std::fill(wav.begin() + kHeaderBytes, wav.end(), '\0');
    return wav;
}

void FirstSound(benchmark::State &state, TPulseServer &server, bool released) {
    TSoundFiles files;
    TDravexSound sound;
    sound.SetFileName(files.Tone(QStringLiteral("tone.wav"), 40));
    TDravexSound warm;
    warm.SetFileName(files.Write(QStringLiteral("warm.wav"), SilentWav(20)));
    warm.SetWait(true);
    sound.Open();
    TMediaError error = TMediaError::None;
    TAudioOutput *output = TAudioOutput::Get(error);
    TSinkRecording recording(server);
    if (output == nullptr || !recording.Started()) {
        state.SkipWithError("no sound output or no recording");
        return;
    }
    const double bufferMs = 1000.0 * output->BufferFrames() / output->Frequency();
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> phase(0, static_cast<int>(bufferMs * 1000));
    std::vector<double> latencies, calls, closes;
    for (auto _ : state) {
        warm.Play(); // the device is open, then paused
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        if (released) {
            const auto t0 = Clock::now();
            output->CloseIfIdle(); // what the end of the silence does
            closes.push_back(Ms(Clock::now() - t0));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        const std::int64_t before = recording.LoudSamples(TSoundFiles::kLevel / 2);
        const auto t0 = Clock::now();
        sound.Play();
        calls.push_back(Ms(Clock::now() - t0));
        while (recording.LoudSamples(TSoundFiles::kLevel / 2, 1) == before &&
               Clock::now() - t0 < std::chrono::seconds(2)) {
        }
        const auto heard = Clock::now() - t0;
        latencies.push_back(Ms(heard));
        state.SetIterationTime(std::chrono::duration<double>(heard).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the tone ends
        QCoreApplication::processEvents();
        recording.LoudSamples(TSoundFiles::kLevel / 2); // its remaining samples
    }
    state.counters["p50_ms"] = Percentile(latencies, 0.5);
    state.counters["p90_ms"] = Percentile(latencies, 0.9);
    state.counters["max_ms"] = Percentile(latencies, 1.0);
    state.counters["p50_buffers"] = Percentile(latencies, 0.5) / bufferMs;
    state.counters["call_p50_ms"] = Percentile(calls, 0.5);
    state.counters["call_max_ms"] = Percentile(calls, 1.0);
    if (released) {
        state.counters["release_p50_ms"] = Percentile(closes, 0.5);
        state.counters["release_max_ms"] = Percentile(closes, 1.0);
    }
}

} // namespace

int main(int argc, char **argv) {
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    TPulseServer server; // before the first sound, which connects to it
    if (!server.Ready()) {
        std::fprintf(stderr, "the private PulseAudio server did not start: %s\n",
                     qPrintable(server.Error()));
        return 1;
    }
    for (const bool released : {false, true})
        benchmark::RegisterBenchmark(released ? "FirstSound/after_release" : "FirstSound/device_open",
                                     [&server, released](benchmark::State &state) {
                                         FirstSound(state, server, released);
                                     })
            ->UseManualTime()
            ->Iterations(40)
            ->Unit(benchmark::kMillisecond);
    return RunBenchmarks(argc, argv, [](const TimesReporter &) {});
}
