// The largest sound the game accepts (30 s) in each format it reads: how long its open (the
// decode) takes, and how much the process's peak resident memory grows while it is opened.
// The files are made at start-up with libsndfile from a 30 s tone with a little noise.
#include "bench/support/BenchMain.h"

#include "common/SdlLibrary.h"
#include "sound/DravexSound.h"
#include "sound/SndFileLibrary.h"
#include "sound/SoundDecoder.h"

#include <QFile>
#include <QTemporaryDir>

#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRate = 44100;

QTemporaryDir &Dir() {
    static QTemporaryDir dir;
    return dir;
}

// A 30 s stereo tone in `format`; the file's path.
QString Made(const char *name, int format) {
    const QString path = Dir().filePath(QString::fromLatin1(name));
    if (QFile::exists(path))
        return path;
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = format;
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (file == nullptr)
        return {};
    std::mt19937 random(1);
    std::uniform_real_distribution<float> noise(-0.02f, 0.02f);
    std::vector<float> frames(2 * kRate);
    for (int second = 0; second < static_cast<int>(kMaxSoundMs / 1000); ++second) {
        for (int i = 0; i < kRate; ++i) {
            const float v = 0.3f * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / kRate);
            frames[2 * i] = v + noise(random);
            frames[2 * i + 1] = v + noise(random);
        }
        sf_writef_float(file, frames.data(), kRate);
    }
    sf_close(file);
    return path;
}

long long StatusKiB(const char *field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::string(field).size()));
    return 0;
}

// Peak resident memory that opening `path` adds, in KiB: the file read and decoded as an open
// does, in a child process, whose peak starts at its resident size when it is forked. The child
// touches no audio device: the parent's audio thread does not exist there.
long long PeakGrowthKiB(const QString &path) {
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        // Loaded already by the open that came before; only the decoding counts.
        const auto sdl = TSdlLibrary::Shared();
        const auto sndfile = TSndFileLibrary::Shared();
        if (!sdl || !sndfile)
            _exit(1);
        malloc_trim(0); // what the parent freed must not serve the decode unseen
        const long long before = StatusKiB("VmRSS:");
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        std::vector<std::uint8_t> pcm;
        (void)DecodeSound(*sdl, *sndfile, bytes, {kRate, AUDIO_S16SYS, 2}, pcm);
        const long long growth = StatusKiB("VmHWM:") - before;
        (void)!write(channel[1], &growth, sizeof growth);
        _exit(0);
    }
    long long growth = -1;
    if (child > 0) {
        (void)!read(channel[0], &growth, sizeof growth);
        waitpid(child, nullptr, 0);
    }
    close(channel[0]);
    close(channel[1]);
    return growth;
}

void Open30s(benchmark::State &state, const char *name, int format) {
    const QString path = Made(name, format);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    {
        TDravexSound warm; // the device opens once per process; not part of a decode
        warm.SetFileName(path);
        warm.Open();
    }
    for (auto _ : state) {
        TDravexSound sound;
        sound.SetFileName(path);
        sound.Open();
        benchmark::DoNotOptimize(sound.GetLength());
    }
    state.counters["file_KiB"] = static_cast<double>(QFile(path).size()) / 1024;
    state.counters["peak_growth_KiB"] = static_cast<double>(PeakGrowthKiB(path));
}

BENCHMARK_CAPTURE(Open30s, wav, "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open30s, flac, "a.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open30s, ogg, "a.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open30s, mp3, "a.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return RunBenchmarks(argc, argv, [](const TimesReporter &) {});
}
