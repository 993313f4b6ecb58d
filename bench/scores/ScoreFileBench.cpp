// Reading score files, a plain one and one of a single huge line, and adding an entry the way
// the window does after a game (read again, add and write, under the lock file) against a plain
// save; and the names a listing shows. peak_growth_MiB is how far the loads raised the process's
// peak.
#include "scores/GameScores.h"
#include "scores/ScoreFileReader.h"
#include "scores/ScoreName.h"
#include "scores/SharedScoreFile.h"

#include "bench/support/BenchMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct ScoreFolder {
    explicit ScoreFolder(const QByteArray &bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    QTemporaryDir dir;
    QString path = dir.filePath("Brikon.dat");
};

QByteArray TenEntries() {
    QByteArray text;
    for (int i = 0; i < 10; ++i)
        text += "Player" + QByteArray::number(i) + '\t' + QByteArray::number(1000 - i) + "\r\n";
    return text;
}

void BM_LoadTenEntries(benchmark::State &state) {
    ScoreFolder folder(TenEntries());
    TGameScores table;
    for (auto _ : state)
        table.LoadFromFile(folder.path);
}

// A file of one line without any line end, state.range(0) MiB long, written a MiB at a time so
// that the peak before the loads stays low.
void BM_LoadHugeLine(benchmark::State &state) {
    ScoreFolder folder("Ann\t");
    {
        QFile file(folder.path);
        if (!file.open(QIODevice::Append))
            std::abort();
        const QByteArray mebibyte(1024 * 1024, '0');
        for (int64_t i = 0; i < state.range(0); ++i)
            file.write(mebibyte);
        file.write("7");
    }
    const double peakBefore = PeakRssMiB();
    TGameScores table;
    for (auto _ : state)
        table.LoadFromFile(folder.path);
    state.SetBytesProcessed(state.iterations() * state.range(0) * 1024 * 1024);
    state.counters["peak_rss_MiB"] = PeakRssMiB();
    state.counters["peak_growth_MiB"] = PeakRssMiB() - peakBefore;
}

void BM_SaveTenEntries(benchmark::State &state) {
    ScoreFolder folder(TenEntries());
    TGameScores table;
    table.LoadFromFile(folder.path);
    for (auto _ : state)
        table.SaveToFile(folder.path);
}

void BM_SharedAdd(benchmark::State &state) {
    ScoreFolder folder(TenEntries());
    TGameScores table;
    TSharedScoreFile file(table, folder.path);
    for (auto _ : state)
        file.Add({"Bench", "Bench"}, 500);
}

// The names a listing shows: ten typed names from the names file, in a double-byte page.
void BM_ShownNamesTen(benchmark::State &state) {
    const TCodePage page("windows-31j");
    ScoreFolder folder("");
    TGameScores table;
    TSharedScoreFile file(table, folder.path);
    for (int i = 0; i < 10; ++i)
        file.Add(ScoreNameFromEntry(QString::fromUtf8("山田") + QString::number(i), page, 7), i);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.ShownNames(page));
}

// A hostile score file of ten names as long as a line may be, none of them in the names file:
// each is read in the page, which bounds the work by the reader's line bound.
void BM_ShownNamesLongest(benchmark::State &state) {
    QByteArray text;
    for (int i = 0; i < 10; ++i)
        text += QByteArray(TScoreFileReader::MaxLineLength - 16, '\x82') + "\t1\r\n";
    ScoreFolder folder(text);
    TGameScores table;
    table.LoadFromFile(folder.path);
    TSharedScoreFile file(table, folder.path);
    const TCodePage page("windows-31j");
    for (auto _ : state)
        benchmark::DoNotOptimize(file.ShownNames(page));
    state.SetBytesProcessed(state.iterations() * text.size());
}

BENCHMARK(BM_LoadHugeLine)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTenEntries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveTenEntries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SharedAdd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShownNamesTen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShownNamesLongest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv, [](const TimesReporter &times) {
        times.PrintRatio("adding an entry under the lock", "BM_SharedAdd", "BM_SaveTenEntries",
                         "x a plain save");
    });
}
