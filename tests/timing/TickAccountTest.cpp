#include "timing/TickAccount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Plays the worker's loop on a simulated clock: a sleep asked for `ms` takes sleepTakes(ms), and
// the handler of tick k takes handlerTakes(k). Gives the time each tick was handed over.
struct Simulation {
    explicit Simulation(int interval) : interval(interval) {}

    int interval;
    std::function<std::int64_t(std::int64_t)> sleepTakes = [](std::int64_t ms) { return ms; };
    std::function<std::int64_t(int)> handlerTakes = [](int) { return 0; };
    std::vector<std::int64_t> sleepsAsked;

    std::vector<std::int64_t> Run(std::size_t ticks) {
        TTickAccount account(interval);
        std::int64_t now = 0;
        std::vector<std::int64_t> at;
        while (at.size() < ticks) {
            const std::int64_t asked = account.NextWait();
            sleepsAsked.push_back(asked);
            const std::int64_t slept = sleepTakes(asked);
            now += slept;
            account.Add(slept);
            if (account.TakeTick()) {
                at.push_back(now);
                const std::int64_t ran = handlerTakes(static_cast<int>(at.size()));
                now += ran;
                account.Add(ran);
            }
        }
        return at;
    }
};

struct WaitCase {
    int interval;
    std::int64_t owed;
    std::int64_t wait;
};

// The worker waits out exactly what remains (a stop ends the wait early), never less than 1 ms.
TEST(TTickAccount, WaitsExactlyWhatRemainsAndAtLeast1Ms) {
    const WaitCase cases[] = {
        {1000, 0, 1000},   {2147483647, 0, 2147483647}, {24, 0, 24},   {1, 0, 1},
        {0, 0, 1},         {-5, 0, 1},                  {100, 90, 10}, {100, 99, 1},
        {100, 100, 1},     {100, 130, 1},
    };
    for (const WaitCase &c : cases) {
        TTickAccount account(c.interval);
        account.Add(c.owed);
        EXPECT_EQ(account.NextWait(), c.wait) << "interval " << c.interval << ", owed " << c.owed;
    }
}

struct SleepModel {
    const char *name;
    std::function<std::int64_t(std::int64_t)> takes;
    std::int64_t overrun; // the most a single wait can take beyond what was asked
};

// However coarse or late the waits, no tick comes early and a tick is late by no more than one
// wait's overrun: lateness never accumulates.
TEST(TTickAccount, CoarseSleepsKeepTheAveragePeriod) {
    int n = 0;
    const SleepModel models[] = {
        {"exact", [](std::int64_t ms) { return ms; }, 0},
        {"rounded up to 16 ms", [](std::int64_t ms) { return (ms + 15) / 16 * 16; }, 15},
        {"7 ms late", [](std::int64_t ms) { return ms + 7; }, 7},
        {"jittery", [&n](std::int64_t ms) { return ms + (n++ % 3 == 0 ? 13 : 0); }, 13},
    };
    for (const SleepModel &model : models) {
        for (int interval : {30, 100, 1000}) {
            Simulation sim(interval);
            sim.sleepTakes = model.takes;
            const std::vector<std::int64_t> at = sim.Run(500);
            for (std::size_t k = 1; k <= at.size(); ++k) {
                const std::int64_t late = at[k - 1] - static_cast<std::int64_t>(k) * interval;
                ASSERT_GE(late, 0) << model.name << ", interval " << interval << ", tick " << k;
                ASSERT_LE(late, model.overrun)
                    << model.name << ", interval " << interval << ", tick " << k;
            }
        }
    }
}

struct OverrunCase {
    int interval;
    std::int64_t handlerTakes; // on the first tick only
    std::vector<std::int64_t> ticks;
};

// The ticks that fell due while the handler ran follow one per 1 ms sleep, none skipped; then the
// schedule is back on its grid.
TEST(TTickAccount, AnOverrunHandlerIsFollowedByTheTicksItMissed) {
    const OverrunCase cases[] = {
        {100, 250, {100, 351, 352, 400, 500}},
        {100, 1000, {100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 1200}},
    };
    for (const OverrunCase &c : cases) {
        Simulation sim(c.interval);
        sim.handlerTakes = [&c](int tick) { return tick == 1 ? c.handlerTakes : 0; };
        EXPECT_EQ(sim.Run(c.ticks.size()), c.ticks) << "handler takes " << c.handlerTakes;
    }
}

TEST(TTickAccount, ZeroOrNegativeIntervalTicksAfterEveryShortSleep) {
    for (int interval : {0, -5, -2147483647 - 1}) {
        Simulation sim(interval);
        sim.handlerTakes = [](int) { return 3; };
        const std::vector<std::int64_t> at = sim.Run(1000);
        for (std::size_t k = 1; k <= at.size(); ++k)
            ASSERT_EQ(at[k - 1], static_cast<std::int64_t>(k) * 4 - 3) << interval << ", " << k;
        for (std::int64_t asked : sim.sleepsAsked)
            ASSERT_EQ(asked, 1);
    }
}

} // namespace
