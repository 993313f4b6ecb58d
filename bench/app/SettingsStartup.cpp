// Start-up with a settings file: the window built, read from the file, shown and its first events
// handled. The game's own file against the largest one that the bounds let through, which is
// built to cost the most (the largest game control repainted at every property, the longest
// texts, all the components the bounds allow as marked radio items of one submenu).
#include "LargestSettingsFile.h"

#include "bench/app/NoDialogs.h"
#include "bench/support/BenchMain.h"

#include "app/window/GameForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

// A working directory of its own while it lives.
class TScratchFolder {
  public:
    TScratchFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~TScratchFolder() { QDir::setCurrent(previous_); }

  private:
    QTemporaryDir dir_;
    QString previous_;
};

void PutSettings(const QByteArray &bytes) {
    QFile file(TGameForm::kSettingsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the settings file");
}

QByteArray GameOwnFile() {
    QFile::remove(TGameForm::kSettingsFile);
    TGameForm form(std::make_unique<TNoDialogs>());
    form.show();
    if (!form.close())
        qFatal("the first start could not save");
    QFile file(TGameForm::kSettingsFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no settings file after the first start");
    return file.readAll();
}

void StartWith(benchmark::State &state, const QByteArray &settings) {
    for (auto _ : state) {
        state.PauseTiming();
        PutSettings(settings);
        state.ResumeTiming();
        auto form = std::make_unique<TGameForm>(std::make_unique<TNoDialogs>());
        if (form->Closed())
            state.SkipWithError("the settings file did not open");
        form->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        form.reset(); // not closed: nothing is written
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = static_cast<double>(settings.size());
}

void BM_StartWithTheGamesOwnFile(benchmark::State &state) {
    TScratchFolder folder;
    StartWith(state, GameOwnFile());
}
BENCHMARK(BM_StartWithTheGamesOwnFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartWithTheLargestAcceptedFile(benchmark::State &state) {
    TScratchFolder folder;
    StartWith(state, LargestSettingsFile());
}
BENCHMARK(BM_StartWithTheLargestAcceptedFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv, [](const TimesReporter &times) {
        times.PrintRatio("largest accepted file", "BM_StartWithTheLargestAcceptedFile/real_time",
                         "BM_StartWithTheGamesOwnFile/real_time", "x the game's own file");
    });
}
