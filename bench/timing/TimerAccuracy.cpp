// timer_accuracy [ticks at 30 ms] [ticks at 500 ms]
// Runs TDravexTimer and a QTimer with Qt::PreciseTimer one after the other in the same process,
// with the same painting work on every tick, and prints for each how well it kept its period.
// A last pair of runs adds a main-thread stall of 2.5 intervals on every 100th tick (a dialog,
// a slow repaint), where a timer that drops the ticks it missed falls behind for good.
#include "timing/DravexTimer.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// About what the game does per step: a board of 10 by 22 gradient blocks and its background,
// painted into a 24-bit picture.
class BoardPainting {
  public:
    BoardPainting() : image_(250, 550, QImage::Format_BGR888) {}

    void Paint() {
        QPainter p(&image_);
        QLinearGradient back(0, 0, 250, 550);
        back.setColorAt(0, QColor(0, 0, 128));
        back.setColorAt(1, Qt::white);
        p.fillRect(image_.rect(), back);
        for (int row = 0; row < 22; ++row) {
            for (int col = 0; col < 10; ++col) {
                const QRect cell(col * 25, row * 25, 25, 25);
                QLinearGradient fill(cell.topLeft(), cell.bottomRight());
                fill.setColorAt(0, QColor::fromHsv((row * 10 + col + round_) % 360, 200, 230));
                fill.setColorAt(1, Qt::black);
                p.fillRect(cell.adjusted(1, 1, -1, -1), fill);
            }
        }
        ++round_;
    }

  private:
    QImage image_;
    int round_ = 0;
};

struct Result {
    const char *timer;
    const char *load;
    int interval;
    int ticks;
    std::vector<double> at; // ms after the start, tick k at index k-1
    double cpuMs;
    double workCpuMs;
};

// Runs `start` (which must arrange for `tick` to be called on every tick) until `ticks` ticks.
Result Measure(const char *name, int interval, int ticks, bool stalls, BoardPainting &work,
               const std::function<void(std::function<void()>)> &start,
               const std::function<void()> &stop) {
    Result r{name, stalls ? "+stalls" : "paint", interval, ticks, {}, 0, 0};
    r.at.reserve(static_cast<std::size_t>(ticks));
    QEventLoop loop;
    const double cpu0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const Clock::time_point t0 = Clock::now();
    start([&] {
        r.at.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        const double w0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        work.Paint();
        r.workCpuMs += CpuMs(CLOCK_THREAD_CPUTIME_ID) - w0;
        if (stalls && r.at.size() % 100 == 50)
            std::this_thread::sleep_for(std::chrono::milliseconds(interval * 5 / 2));
        if (static_cast<int>(r.at.size()) == ticks) {
            stop();
            loop.quit();
        }
    });
    loop.exec();
    r.cpuMs = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    return r;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

void Print(const Result &r) {
    std::vector<double> late;
    for (std::size_t k = 1; k <= r.at.size(); ++k)
        late.push_back(r.at[k - 1] - static_cast<double>(k) * r.interval);
    const double last = r.at.back();
    const double mean = last / r.ticks;
    const double seconds = last / 1e3;
    std::printf(
        "%-16s %-7s %4d ms %5d  %9.4f ms %+8.4f%%  %+8.2f ms  %6.2f ms  %6.2f ms  %7.1f ms  "
        "%6.2f ms/s\n",
        r.timer, r.load, r.interval, r.ticks, mean, (mean - r.interval) * 100.0 / r.interval,
        late.back(), Percentile(late, 0.5), Percentile(late, 0.99), r.cpuMs,
        (r.cpuMs - r.workCpuMs) / seconds);
}

} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const int fastTicks = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    const int slowTicks = argc > 2 ? std::max(2, std::atoi(argv[2])) : 40;

    BoardPainting work;
    const double w0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < 50; ++i)
        work.Paint();
    std::printf("work per tick: %.2f ms of CPU (painting a 10 x 22 board of gradient blocks)\n",
                (CpuMs(CLOCK_THREAD_CPUTIME_ID) - w0) / 50);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("lateness of tick k = its arrival - (start + k * interval); drift = that of the "
                "last tick\n\n");
    std::printf("%-16s %-7s %7s %5s  %12s %9s  %11s  %9s  %9s  %10s  %s\n", "timer", "load",
                "interval", "ticks", "mean period", "error", "drift", "p50 late", "p99 late", "CPU",
                "CPU beyond work");

    struct Run {
        int interval, ticks;
        bool stalls;
    };
    for (const Run &run :
         {Run{30, fastTicks, false}, Run{500, slowTicks, false}, Run{30, fastTicks, true}}) {
        const int interval = run.interval, ticks = run.ticks;
        TDravexTimer ours;
        ours.SetInterval(interval);
        Print(Measure(
            "TDravexTimer", interval, ticks, run.stalls, work,
            [&](std::function<void()> tick) {
                ours.SetOnTimer([tick](QObject *) { tick(); });
                ours.SetEnabled(true);
            },
            [&] { ours.SetEnabled(false); }));

        QTimer qt;
        qt.setTimerType(Qt::PreciseTimer);
        qt.setInterval(interval);
        Print(Measure(
            "QTimer precise", interval, ticks, run.stalls, work,
            [&](std::function<void()> tick) {
                QObject::connect(&qt, &QTimer::timeout, &qt, tick);
                qt.start();
            },
            [&] { qt.stop(); }));
    }
    return 0;
}
