// sound_latency [trials]
// sound_latency idle        (only the idle CPU, on SDL's dummy driver, which writes nowhere)
// A measuring program, not a test. With SDL's disk driver, which writes every buffer the device
// plays into a file in real time, it measures:
//  - latency: from a Play on the main thread to the first frame of the sound, in milliseconds and
//    in audio buffers (goal: within 1.5 buffers), measured twice: when the mixed buffer is
//    handed to the driver (the output's mix observer, the moment before the driver writes it)
//    and when it shows in the driver's file (which adds the driver's stdio buffering: every
//    other 4 KiB buffer waits in it for the next one). Each trial starts from a paused device,
//    at a random moment of its buffer period;
//  - CPU: of the whole process over a few seconds while a sound is open but nothing plays (the
//    device is paused, and closed 3 s after the last sound) and, to compare, while a sound
//    plays.
#include "tests/sound/SoundFiles.h"

#include "sound/AudioOutput.h"
#include "sound/DravexSound.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// True when the device file holds a frame of the tone at or after byte `from`.
bool ToneWrittenSince(QFile &file, qint64 from) {
    file.seek(from);
    const QByteArray bytes = file.readAll();
    for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4) {
        std::int16_t left;
        std::memcpy(&left, bytes.constData() + i, 2);
        if (left == TSoundFiles::kLevel || left == -TSoundFiles::kLevel)
            return true;
    }
    return false;
}

// The moment the first buffer holding the tone was handed to the driver, in steady-clock ticks.
std::atomic<Clock::rep> handedOver{0};

void PostMix(const std::uint8_t *stream, int len) {
    if (handedOver.load() != 0)
        return;
    for (int i = 0; i + 2 <= len; i += 2) {
        std::int16_t sample;
        std::memcpy(&sample, stream + i, 2);
        if (sample == TSoundFiles::kLevel || sample == -TSoundFiles::kLevel) {
            handedOver.store(Clock::now().time_since_epoch().count());
            return;
        }
    }
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

// Process CPU per second of wall time over `seconds`, the main thread asleep.
double CpuShare(int seconds) {
    const double cpu0 = CpuMs();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return (CpuMs() - cpu0) / Ms(Clock::now() - t0) * 100.0;
}

} // namespace

// Idle CPU on the dummy driver: the audio thread's own cost, without the disk driver's writes.
int MeasureIdleOnDummy(int argc, char **argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QCoreApplication app(argc, argv);
    TSoundFiles files;
    TDravexSound sound;
    sound.SetFileName(files.Tone(QStringLiteral("tone.wav"), 40));
    sound.SetWait(true);
    sound.Play(); // the device has run once and is paused again
    std::printf("CPU while open and idle on the dummy driver (device paused, then closed): "
                "%.3f%% of one core\n",
                CpuShare(4));
    TDravexSound longSound;
    longSound.SetFileName(files.Tone(QStringLiteral("long.wav"), 5000));
    longSound.Play();
    std::printf("CPU while a sound plays on the dummy driver: %.3f%% of one core\n", CpuShare(4));
    return 0;
}

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "idle") == 0)
        return MeasureIdleOnDummy(argc, argv);
    QTemporaryDir dir;
    const QString devicePath = dir.filePath(QStringLiteral("device.raw"));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", devicePath.toLocal8Bit().constData(), 1);
    QCoreApplication app(argc, argv);
    const int trials = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;

    TSoundFiles files;
    TDravexSound sound;
    sound.SetFileName(files.Tone(QStringLiteral("tone.wav"), 40));
    sound.Open();
    TMediaError error = TMediaError::None;
    TAudioOutput *output = TAudioOutput::Get(error);
    if (output == nullptr) {
        std::printf("no device: %s\n", qPrintable(MediaErrorText(error)));
        return 1;
    }
    const double bufferMs = 1000.0 * output->BufferFrames() / output->Frequency();
    QFile device(devicePath);
    if (!device.open(QIODevice::ReadOnly)) {
        std::printf("cannot read %s\n", qPrintable(devicePath));
        return 1;
    }

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> phase(0, static_cast<int>(bufferMs * 1000));
    {
        TAudioLock lock(*output);
        output->ObserveMix(&PostMix);
    }
    std::vector<double> latencies, handOvers;
    for (int i = 0; i < trials; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        const qint64 from = device.size();
        handedOver.store(0);
        const auto t0 = Clock::now();
        sound.Play();
        while (!ToneWrittenSince(device, from) && Clock::now() - t0 < std::chrono::seconds(2))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        latencies.push_back(Ms(Clock::now() - t0));
        handOvers.push_back(Ms(Clock::duration(handedOver.load()) - t0.time_since_epoch()));
        // Until the tone has ended and the device is paused again.
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        QCoreApplication::processEvents();
    }
    std::printf("buffer: %d frames at %d Hz = %.1f ms\n", output->BufferFrames(),
                output->Frequency(), bufferMs);
    const auto print = [&](const char *what, const std::vector<double> &v) {
        std::printf("latency to %s over %d plays: median %.1f ms (%.2f buffers), 90%% %.1f ms "
                    "(%.2f), max %.1f ms (%.2f); goal 1.5 buffers\n",
                    what, trials, Percentile(v, 0.5), Percentile(v, 0.5) / bufferMs,
                    Percentile(v, 0.9), Percentile(v, 0.9) / bufferMs, Percentile(v, 1.0),
                    Percentile(v, 1.0) / bufferMs);
    };
    print("the driver", handOvers);
    print("the driver's file", latencies);

    std::printf("CPU while open and idle (device paused, then closed): %.2f%% of one core\n",
                CpuShare(4));
    TDravexSound longSound;
    longSound.SetFileName(files.Tone(QStringLiteral("long.wav"), 5000));
    longSound.Play();
    std::printf("CPU while a sound plays: %.2f%% of one core\n", CpuShare(4));
    longSound.Close();
    return 0;
}
