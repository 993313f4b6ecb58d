#include "timing/DravexTimer.h"

#include "common/Exception.h"
#include "tests/timing/TickLog.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Real time is noisy on a shared machine: these tests assert order and generous bounds only.
namespace {

TEST(TDravexTimer, StartsSwitchedOffAndPublishesItsProperties) {
    TDravexTimer timer;
    EXPECT_STREQ(timer.metaObject()->className(), "TDravexTimer");
    EXPECT_EQ(timer.Interval(), 1000);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(timer.OnTimer().IsSet());

    const QMetaObject *meta = timer.metaObject();
    const int first = meta->propertyOffset();
    ASSERT_EQ(meta->propertyCount() - first, 3);
    EXPECT_STREQ(meta->property(first).name(), "Interval");
    EXPECT_STREQ(meta->property(first + 1).name(), "Enabled");
    EXPECT_STREQ(meta->property(first + 2).name(), "OnTimer");

    // Switched off, a new interval is only stored, and switching off again does nothing.
    EXPECT_TRUE(timer.setProperty("Interval", 20));
    timer.SetEnabled(false);
    EXPECT_EQ(timer.Interval(), 20);
    EXPECT_FALSE(timer.Enabled());
    TickLog log(timer);
    RunEventLoop(100);
    EXPECT_EQ(log.Count(), 0);
}

TEST(TDravexTimer, TicksOnItsOwnThreadAndNeverBeforeTheirTime) {
    TDravexTimer timer;
    timer.SetInterval(100);
    TickLog log(timer);
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    RunEventLoop(5000, [&] { return log.Count() >= 5; });
    ASSERT_GE(log.Count(), 5);
    EXPECT_FALSE(log.Misdelivered());
    log.ExpectNoneEarly(100);
}

// How a test brings a running timer to its end; the timer pointer is null once destroyed.
struct StopCase {
    const char *name;
    bool insideHandler; // stop from inside the handler of the second tick
    int busyMs;         // block the main thread first, so the next tick waits in the queue
    std::function<void(std::unique_ptr<TDravexTimer> &)> stop;
};

void SwitchOff(std::unique_ptr<TDravexTimer> &timer) {
    timer->SetEnabled(false);
}
void Destroy(std::unique_ptr<TDravexTimer> &timer) {
    timer.reset();
}

// A timer switched off or destroyed delivers nothing more, wherever its worker was at that moment,
// and neither switching off nor destruction waits for the worker (one waiting for a worker that
// waits for the main thread would never return).
TEST(TDravexTimer, NoTickAfterSwitchingOffOrDestruction) {
    const StopCase cases[] = {
        {"switched off between ticks", false, 0, SwitchOff},
        {"switched off inside the handler", true, 0, SwitchOff},
        {"switched off while a tick waits", false, 150, SwitchOff},
        {"destroyed between ticks", false, 0, Destroy},
        {"destroyed while a tick waits", false, 150, Destroy},
    };
    for (const StopCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto timer = std::make_unique<TDravexTimer>();
        timer->SetInterval(30);
        TickLog log(*timer, [&](int tick) {
            if (c.insideHandler && tick == 2)
                c.stop(timer);
        });
        timer->SetEnabled(true);
        RunEventLoop(3000, [&] { return log.Count() >= 2; });
        ASSERT_EQ(log.Count(), 2);
        if (!c.insideHandler) {
            BusyMainThread(c.busyMs);
            c.stop(timer);
        }
        RunEventLoop(300);
        EXPECT_EQ(log.Count(), 2);
        if (timer) {
            EXPECT_FALSE(timer->Enabled());
        }
    }
}

// The tick a replaced worker had already queued is not delivered: the new worker's schedule
// starts afresh from the change.
TEST(TDravexTimer, QueuedTickOfAReplacedWorkerIsDropped) {
    const std::pair<const char *, std::function<void(TDravexTimer &)>> cases[] = {
        {"switched off and on",
         [](TDravexTimer &t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         }},
        {"interval changed", [](TDravexTimer &t) { t.SetInterval(t.Interval() + 1); }},
    };
    for (const auto &[name, replace] : cases) {
        SCOPED_TRACE(name);
        TDravexTimer timer;
        timer.SetInterval(30);
        TickLog log(timer);
        timer.SetEnabled(true);
        RunEventLoop(3000, [&] { return log.Count() >= 1; });
        ASSERT_EQ(log.Count(), 1);
        BusyMainThread(150);
        const double replaced = log.Now();
        replace(timer);
        RunEventLoop(300);
        ASSERT_GE(log.Count(), 2);
        log.ExpectNoneEarly(timer.Interval(), replaced, 1);
    }
}

TEST(TDravexTimer, SameIntervalKeepsTheScheduleAndANewOneRestartsIt) {
    for (int delta : {0, 1}) {
        SCOPED_TRACE(delta == 0 ? "same interval" : "new interval");
        TDravexTimer timer;
        timer.SetInterval(600);
        TickLog log(timer);
        timer.SetEnabled(true);
        RunEventLoop(400);
        ASSERT_EQ(log.Count(), 0);
        const double changed = log.Now();
        timer.SetInterval(600 + delta);
        EXPECT_TRUE(timer.Enabled());
        RunEventLoop(3000, [&] { return log.Count() >= 1; });
        ASSERT_EQ(log.Count(), 1);
        const double restartedFirstTick = changed + 600 + delta - 1.0;
        if (delta == 0)
            EXPECT_LT(log.At(1), restartedFirstTick);
        else
            EXPECT_GE(log.At(1), restartedFirstTick);
    }
}

TEST(TDravexTimer, SecondEnableStartsNoSecondWorker) {
    TDravexTimer timer;
    timer.SetInterval(40);
    TickLog log(timer);
    timer.SetEnabled(true);
    timer.SetEnabled(true);
    RunEventLoop(500);
    EXPECT_GE(log.Count(), 1);
    log.ExpectNoneEarly(40);
}

// A handler that runs 2.5 intervals once is followed by the two ticks it missed in quick
// succession, and the schedule stays on its grid.
TEST(TDravexTimer, OverrunHandlerIsFollowedByTwoQuickTicks) {
    const int interval = 200;
    TDravexTimer timer;
    timer.SetInterval(interval);
    double firstEnded = 0;
    TickLog log(timer, [&](int tick) {
        if (tick == 1) {
            BusyMainThread(interval * 5 / 2);
            firstEnded = log.Now();
        }
    });
    timer.SetEnabled(true);
    RunEventLoop(5000, [&] { return log.Count() >= 4; });
    ASSERT_GE(log.Count(), 4);
    EXPECT_LT(log.At(2) - firstEnded, interval / 2);
    EXPECT_LT(log.At(3) - log.At(2), interval / 2);
    log.ExpectNoneEarly(interval);
}

TEST(TDravexTimer, ZeroOrNegativeIntervalTicksAsFastAsTheyAreTaken) {
    for (int interval : {0, -5}) {
        SCOPED_TRACE(interval);
        TDravexTimer timer;
        timer.SetInterval(interval);
        TickLog log(timer);
        timer.SetEnabled(true);
        RunEventLoop(300);
        timer.SetEnabled(false);
        const int ticks = log.Count();
        EXPECT_GE(ticks, 10); // about one per millisecond on an idle machine
        RunEventLoop(100);
        EXPECT_EQ(log.Count(), ticks);
    }
}

// An error in the handler ends that worker quietly; the timer still reads Enabled, can be switched
// off safely, and a new worker ticks again.
TEST(TDravexTimer, HandlerErrorEndsOnlyItsWorker) {
    const std::pair<const char *, std::function<void()>> cases[] = {
        {"Exception", [] { throw Exception("handler failed"); }},
        {"not an std::exception", [] { throw 7; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        const std::function<void()> &fail = c.second;
        TDravexTimer timer;
        timer.SetInterval(30);
        bool failing = true;
        TickLog log(timer, [&](int) {
            if (failing)
                fail();
        });
        timer.SetEnabled(true);
        RunEventLoop(3000, [&] { return log.Count() >= 1; });
        RunEventLoop(300);
        EXPECT_EQ(log.Count(), 1);
        EXPECT_TRUE(timer.Enabled());

        failing = false;
        timer.SetEnabled(false);
        EXPECT_FALSE(timer.Enabled());
        timer.SetEnabled(true);
        RunEventLoop(3000, [&] { return log.Count() >= 3; });
        EXPECT_GE(log.Count(), 3);
    }
}

} // namespace
