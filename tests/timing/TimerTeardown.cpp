// Tears the application down while timer workers are still about, the way a test asks (argv[1]);
// exits 0 unless something crashes or hangs on the way.
#include "timing/DravexTimer.h"

#include <QApplication>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Runs a timer of `interval` ms until its first tick.
std::unique_ptr<TDravexTimer> TimerAfterFirstTick(QApplication &app, int interval) {
    auto timer = std::make_unique<TDravexTimer>();
    timer->SetInterval(interval);
    timer->SetOnTimer([&app](QObject *) { app.quit(); });
    timer->SetEnabled(true);
    app.exec();
    return timer;
}

} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char *mode = argc > 1 ? argv[1] : "";
    std::unique_ptr<TDravexTimer> outliving;
    {
        QApplication app(argc, argv);
        if (std::strcmp(mode, "forgotten-worker-sleeping") == 0) {
            // The worker is forgotten with most of an interval ahead of it.
            TimerAfterFirstTick(app, 40);
        } else if (std::strcmp(mode, "forgotten-worker-with-queued-tick") == 0) {
            auto timer = TimerAfterFirstTick(app, 10);
            QThread::msleep(50); // the next tick waits in the queue
        } else if (std::strcmp(mode, "timer-outlives-application") == 0) {
            outliving = TimerAfterFirstTick(app, 10);
            QThread::msleep(50);
        } else {
            return 2;
        }
    }
    // Give the workers time to wake up in a process without an application.
    QThread::msleep(100);
    outliving.reset();
    QThread::msleep(50);
    return 0;
}
