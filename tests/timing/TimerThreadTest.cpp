#include "timing/TimerThread.h"

#include "tests/timing/TickLog.h"
#include "timing/DravexTimer.h"
#include "timing/StopFlag.h"
#include "timing/ThreadPriority.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

// How a worker is brought to its end; the timer pointer is null once destroyed.
struct EndCase {
    const char *name;
    int busyMs; // block the main thread first, so the worker waits with a tick in the queue
    bool requestStop;
    bool destroyTimer;
    bool handlerFails;
};

// A worker frees itself (and with it the last hold on its stop flag) however it ends: asked to
// stop while sleeping or while its tick waits, with its tick thrown away unrun by the timer's
// destruction, or after an error in the handler.
TEST(TTimerThread, EndsAndFreesItselfWhateverEndsIt) {
    const EndCase cases[] = {
        {"stopped while sleeping", 0, true, false, false},
        {"stopped while its tick waits", 150, true, false, false},
        {"timer destroyed while its tick waits", 150, false, true, false},
        {"handler failed", 0, false, false, true},
    };
    for (const EndCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto timer = std::make_unique<TDravexTimer>();
        // Shared with the handler, which a worker still finishing may call after a failed check.
        auto ticks = std::make_shared<int>(0);
        timer->SetOnTimer([ticks, fails = c.handlerFails](QObject *) {
            ++*ticks;
            if (fails)
                throw 1;
        });
        auto stop = std::make_shared<TStopFlag>();
        std::weak_ptr<TStopFlag> held = stop;
        TTimerThread::Start(timer.get(), 20, std::move(stop));
        RunEventLoop(3000, [&] { return *ticks >= 1; });
        // A loaded machine may run a second tick before the loop looks; only what follows the
        // end counts.
        ASSERT_GE(*ticks, 1);
        BusyMainThread(c.busyMs);
        if (c.requestStop) {
            std::shared_ptr<TStopFlag> flag = held.lock();
            ASSERT_NE(flag, nullptr);
            flag->Request();
        }
        if (c.destroyTimer)
            timer.reset();
        const int ticksAtEnd = *ticks;
        RunEventLoop(3000, [&] { return held.expired(); });
        EXPECT_TRUE(held.expired());
        EXPECT_EQ(*ticks, c.handlerFails ? 1 : ticksAtEnd);
    }
}

// A worker waits out its whole interval in one wait, so a stop must end that wait itself: one that
// heard the stop only at its deadline would keep its thread for a minute here.
TEST(TTimerThread, AStopEndsALongWaitAtOnce) {
    TDravexTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&](QObject *) { ++ticks; });
    auto stop = std::make_shared<TStopFlag>();
    std::weak_ptr<TStopFlag> held = stop;
    TTimerThread::Start(&timer, 60000, stop);
    RunEventLoop(50);
    stop->Request();
    stop.reset();
    RunEventLoop(10000, [&] { return held.expired(); });
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(ticks, 0);
}

int NiceOf(pid_t thread) {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
    EXPECT_EQ(errno, 0);
    return nice;
}

// One step up for the calling thread alone, or no change at all where the system refuses.
TEST(RaiseCurrentThreadPriority, RaisesOnlyTheCallingThreadByOneStep) {
    const pid_t main = gettid();
    const int mainBefore = NiceOf(main);
    int before = 0, after = 0;
    bool granted = false;
    std::thread([&] {
        before = NiceOf(gettid());
        granted = RaiseCurrentThreadPriority();
        after = NiceOf(gettid());
    }).join();
    EXPECT_EQ(after, granted ? before - 1 : before);
    EXPECT_EQ(NiceOf(main), mainBefore);
}

} // namespace
