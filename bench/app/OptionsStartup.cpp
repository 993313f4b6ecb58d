// Start-up with the options file against without it: the window built, its options read and
// used, shown and its first events handled. With the file as the game writes it with every
// option changed, and with the largest file the reader takes, all of it lines to look at.
#include "bench/app/NoDialogs.h"
#include "bench/support/BenchMain.h"

#include "app/window/GameForm.h"
#include "options/OptionsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

// A working directory and a configuration folder of its own while it lives.
class TScratch {
  public:
    TScratch() : previous_(QDir::currentPath()), config_(qgetenv("XDG_CONFIG_HOME")) {
        QDir::setCurrent(dir_.path());
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toLocal8Bit());
    }
    ~TScratch() {
        QDir::setCurrent(previous_);
        qputenv("XDG_CONFIG_HOME", config_);
    }

  private:
    QTemporaryDir dir_;
    QString previous_;
    QByteArray config_;
};

TOptions EverythingChanged() {
    TOptions options;
    options.Bindings.Of(TCommand::MoveLeft).Keys = {Qt::Key_A, Qt::Key_Left};
    options.Bindings.Of(TCommand::MoveRight).Keys = {Qt::Key_D, Qt::Key_Right};
    options.Bindings.Of(TCommand::Pause).Keys = {Qt::Key_P, Qt::Key_Space};
    options.Repeat = {true, 180, 40};
    options.LandingShadow = true;
    options.ShapeMarks = true;
    return options;
}

void StartWith(benchmark::State &state, const std::optional<QByteArray> &options) {
    TScratch scratch;
    if (options) {
        QDir().mkpath(QFileInfo(OptionsFilePath()).absolutePath());
        QFile file(OptionsFilePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(*options) != options->size())
            qFatal("cannot write the options file");
    }
    for (auto _ : state) {
        auto form = std::make_unique<TGameForm>(std::make_unique<TNoDialogs>());
        form->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        form.reset(); // not closed: nothing is written
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = options ? static_cast<double>(options->size()) : 0.0;
}

void BM_StartWithoutOptionsFile(benchmark::State &state) {
    StartWith(state, std::nullopt);
}
BENCHMARK(BM_StartWithoutOptionsFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartWithEveryOptionSet(benchmark::State &state) {
    StartWith(state, FormatOptions(EverythingChanged()));
}
BENCHMARK(BM_StartWithEveryOptionSet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartWithTheLargestOptionsFile(benchmark::State &state) {
    QByteArray largest;
    const QByteArray line = "left.2 = A\n";
    while (largest.size() + line.size() <= kMaxOptionsFileSize)
        largest += line;
    StartWith(state, largest);
}
BENCHMARK(BM_StartWithTheLargestOptionsFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv, [](const TimesReporter &times) {
        times.PrintRatio("every option set", "BM_StartWithEveryOptionSet/real_time",
                         "BM_StartWithoutOptionsFile/real_time", "x without the file");
        times.PrintRatio("largest options file", "BM_StartWithTheLargestOptionsFile/real_time",
                         "BM_StartWithoutOptionsFile/real_time", "x without the file");
    });
}
