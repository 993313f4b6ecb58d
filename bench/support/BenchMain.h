#pragma once

// The main() of our benchmark programs: Qt on the offscreen platform, the usual table, then
// the ratios between runs that the program cares about.

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TimesReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Real time per iteration of the named run, if it ran.
    std::optional<double> Time(const std::string &name) const {
        auto it = times_.find(name);
        return it == times_.end() ? std::nullopt : std::optional<double>(it->second);
    }

    // Prints "<what>: <ratio><unit>" when both runs ran.
    void PrintRatio(const std::string &what, const std::string &run, const std::string &base,
                    const char *unit) const {
        auto t = Time(run);
        auto b = Time(base);
        if (t && b)
            std::printf("%s: %.2f%s\n", what.c_str(), *t / *b, unit);
    }

  private:
    std::map<std::string, double> times_;
};

inline int RunBenchmarks(int argc, char **argv,
                         const std::function<void(const TimesReporter &)> &printRatios) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
