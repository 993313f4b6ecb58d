#pragma once

// The main() of our benchmark programs: Qt on the offscreen platform, the usual table, then
// the ratios between runs that the program cares about.

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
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
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median") // only aggregates are reported
                medians_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Real time per iteration of the named run, if it ran; with repetitions, their median, so
    // that a stall of the machine in one repetition does not move the ratio.
    std::optional<double> Time(const std::string &name) const {
        if (auto median = medians_.find(name); median != medians_.end())
            return median->second;
        auto it = times_.find(name);
        if (it == times_.end())
            return std::nullopt;
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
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
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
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
