// The bound on the way out after a signal: the process ends when it runs out, saying so when the
// saves were not done, and not at all when the way out ended in time.
#include "app/session/EndDeadline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(EndDeadline, RunningOutEndsTheProcessAndSaysWhetherSavesWereCutShort) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TEndDeadline deadline(50ms);
            deadline.Start();
            std::this_thread::sleep_for(60s); // a save that hangs
        },
        testing::ExitedWithCode(1), "DravexBrikon3: ended before everything was saved");
    EXPECT_EXIT(
        {
            TEndDeadline deadline(50ms);
            deadline.Start();
            deadline.Saved();
            std::this_thread::sleep_for(60s); // the rest of the way out hangs
        },
        testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("DravexBrikon3")));
}

TEST(EndDeadline, AWayOutInTimeIsNotCutShort) {
    const auto start = std::chrono::steady_clock::now();
    {
        TEndDeadline deadline(1h);
        deadline.Start();
        deadline.Start();
    }
    { TEndDeadline neverStarted(1ms); }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "the end waited for the watch";
}

} // namespace
