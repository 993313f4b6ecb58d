// Start-up with a named pipe, which no writer ever opens, under each of the game's names: the
// window built, its files read, shown and its first events handled; and, for a sound's name, the
// first open of that sound, which a landing block would make. Against the same with the name
// missing. A reader that opened the pipe as a file would never return.
#include "bench/app/NoDialogs.h"
#include "bench/support/BenchMain.h"

#include "app/window/GameForm.h"
#include "common/Exception.h"
#include "sound/DravexSound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// A working directory of its own while it lives, holding a pipe under `name` unless it is empty.
class TScratchFolder {
  public:
    explicit TScratchFolder(const QString &name) : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        if (!name.isEmpty() && ::mkfifo(QFile::encodeName(name).constData(), 0600) != 0)
            qFatal("cannot make the pipe");
    }
    ~TScratchFolder() { QDir::setCurrent(previous_); }

  private:
    QTemporaryDir dir_;
    QString previous_;
};

void BM_Start(benchmark::State &state, const QString &pipeName) {
    TScratchFolder folder(pipeName);
    for (auto _ : state) {
        auto form = std::make_unique<TGameForm>(std::make_unique<TNoDialogs>());
        form->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        form.reset(); // not closed: nothing is written
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_FirstSoundOpen(benchmark::State &state, bool pipe) {
    const QString name = QStringLiteral("sndBlock.mp3");
    TScratchFolder folder(pipe ? name : QString());
    for (auto _ : state) {
        TDravexSound sound;
        sound.SetFileName(name);
        try {
            sound.Open();
        } catch (const Exception &) {
            // cannot be read, or not found: the game goes on without the sound
        }
    }
}

} // namespace

int main(int argc, char **argv) {
    const auto timed = [](benchmark::internal::Benchmark *b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    timed(benchmark::RegisterBenchmark("Start/no_files", BM_Start, QString()));
    for (const char *name :
         {"Brikon.dat", "DravexBrikon.res", "sndBlock.mp3", "sndLine.mp3", "sndOver.mp3"})
        timed(benchmark::RegisterBenchmark((std::string("Start/pipe_as_") + name).c_str(), BM_Start,
                                           QString::fromLatin1(name)));
    timed(benchmark::RegisterBenchmark("FirstSoundOpen/missing", BM_FirstSoundOpen, false));
    timed(benchmark::RegisterBenchmark("FirstSoundOpen/pipe", BM_FirstSoundOpen, true));
    return RunBenchmarks(argc, argv, [](const TimesReporter &times) {
        for (const char *name : {"Brikon.dat", "DravexBrikon.res"})
            times.PrintRatio(std::string("start, pipe as ") + name,
                             std::string("Start/pipe_as_") + name + "/real_time",
                             "Start/no_files/real_time", "x no files");
        times.PrintRatio("first sound open, pipe", "FirstSoundOpen/pipe/real_time",
                         "FirstSoundOpen/missing/real_time", "x missing");
    });
}
