// A measuring program, not a benchmark: a thousand releases and reopens of the audio device (by
// default; the count is the first argument) on SDL's dummy driver, with SDL's event queue kept
// alive as the pads' unit keeps it. Prints the events left in the queue and the resident memory
// before and after.
#include "common/SdlSubsystems.h"
#include "sound/AudioOutput.h"
#include "sound/DravexSound.h"
#include "tests/sound/SoundFiles.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// A line of /proc/self/status, in KiB.
long StatusKiB(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field)))
                .trimmed()
                .split(' ')[0]
                .toLong();
    return -1;
}

int Queued() {
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

} // namespace

int main(int argc, char **argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QCoreApplication app(argc, argv);
    const int reopens = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (!SdlSubsystems::Init(*TSdlLibrary::Shared(), SDL_INIT_EVENTS))
        return 1;
    TSoundFiles files;
    TDravexSound sound;
    sound.SetFileName(files.Tone(QStringLiteral("a.wav"), 5));
    sound.Open();
    TMediaError error = TMediaError::None;
    TAudioOutput *output = TAudioOutput::Get(error);
    if (output == nullptr)
        return 1;
    // A first round, so that what is made once is counted before.
    output->CloseIfIdle();
    sound.Play();
    sound.Stop();
    const long before = StatusKiB("VmRSS:");
    const int queuedBefore = Queued();
    for (int i = 0; i < reopens; ++i) {
        output->CloseIfIdle();
        sound.Play(); // opens the device again
        sound.Stop();
    }
    std::printf("releases and reopens: %d\n", reopens);
    std::printf("events queued: %d before, %d after\n", queuedBefore, Queued());
    std::printf("resident memory: %ld KiB before, %ld KiB after (peak %ld KiB)\n", before,
                StatusKiB("VmRSS:"), StatusKiB("VmHWM:"));
    SdlSubsystems::Quit(*TSdlLibrary::Shared(), SDL_INIT_EVENTS);
    return 0;
}
