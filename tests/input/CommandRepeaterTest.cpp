/*
 * Plays timelines of pad readings into a command repeater and compares what the target is told
 * after each one. Time is passed in as a number, so nothing waits and the edges of the repeat
 * delay can be hit to the millisecond. A recording target turns presses, repeats and releases into
 * short strings.
 */
#include "RecordingTarget.h"

#include "input/CommandRepeater.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

// One reading: at `t` ms the pads hold `held`, the target accepts or not, and is told `told`.
struct TReading {
    int t;
    const char *held;
    bool accepts;
    // Only what this reading caused, in command order; empty means the target must hear nothing.
    Log told;
};

struct TTimeline {
    const char *name;
    std::vector<TReading> readings;
};

constexpr int kDelay = TCommandRepeater::kRepeatDelayMs;
constexpr int kEvery = TCommandRepeater::kRepeatIntervalMs;

// Repeats are paced from when they were due, not from when they were read: one told 3 ms late is
// followed by the next only kEvery - 3 ms later. After a long gap the pace starts afresh, so the
// reading at 1000 gives one repeat and the next comes at 1000 + kEvery.
const TTimeline kTimelines[] = {
    {"a tap presses and releases once", {{0, "L", true, {"L"}}, {100, "", true, {"-L"}}}},
    {"a held move repeats after the delay, then at the rate",
     {{0, "R", true, {"R"}},
      {kDelay - 1, "R", true, {}},
      {kDelay, "R", true, {"R*"}},
      {kDelay + kEvery - 1, "R", true, {}},
      {kDelay + kEvery, "R", true, {"R*"}},
      {kDelay + 2 * kEvery + 3, "R", true, {"R*"}}, // a reading 3 ms late keeps the pace
      {kDelay + 3 * kEvery, "R", true, {"R*"}},
      {kDelay + 3 * kEvery + 1, "", true, {"-R"}}}},
    {"a late reading repeats once, not for every repeat it missed",
     {{0, "L", true, {"L"}}, {1000, "L", true, {"L*"}}, {1001, "L", true, {}},
      {1000 + kEvery, "L", true, {"L*"}}}},
    {"the fast drop repeats as a held down key does",
     {{0, "D", true, {"D"}}, {kDelay, "D", true, {"D*"}}}},
    {"turn, pause and new game never repeat",
     {{0, "TPN", true, {"T", "P", "N"}}, {5000, "TPN", true, {}}, {5001, "", true,
                                                                   {"-T", "-P", "-N"}}}},
    {"each command changes on its own",
     {{0, "L", true, {"L"}}, {10, "LT", true, {"T"}}, {20, "T", true, {"-L"}}}},
    {"inactive: what is held is released, and ignored until let go",
     {{0, "D", true, {"D"}},
      {10, "D", false, {"-D"}},
      {20, "D", true, {}},
      {30, "", true, {}},
      {40, "D", true, {"D"}}}},
    {"pressed while inactive: nothing, then nor once active",
     {{0, "P", false, {}}, {10, "P", true, {}}, {20, "", true, {}}, {30, "P", true, {"P"}}}},
    {"while inactive, nothing repeats",
     {{0, "L", false, {}}, {kDelay * 4, "L", false, {}}}},
};

TEST(CommandRepeater, TellsPressesRepeatsAndReleasesAsAKeyboardWould) {
    for (const TTimeline &timeline : kTimelines) {
        SCOPED_TRACE(timeline.name);
        // New for each timeline, since what is held carries over from one reading to the next.
        TCommandRepeater repeater;
        TRecordingTarget target;
        for (const TReading &r : timeline.readings) {
            // Set before the update, which has to see the target's state at this reading.
            target.accepts = r.accepts;
            repeater.Update(CommandsOf(r.held), r.t, target);
            EXPECT_EQ(target.Take(), r.told) << "at " << r.t << " ms holding \"" << r.held << '"';
        }
    }
}

} // namespace
