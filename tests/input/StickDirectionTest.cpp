#include "input/StickDirection.h"

#include <gtest/gtest.h>

namespace {

using enum TStickDirection;

struct TDirectionCase {
    int x, y;
    TStickDirection before, expected;
};

// Half way along an axis presses; a third of the way keeps what was pressed.
constexpr TDirectionCase kDirectionCases[] = {
    {0, 0, None, None},
    {-kStickPress + 1, 0, None, None},      // inside the dead zone
    {-kStickPress, 0, None, Left},
    {32767, 0, None, Right},
    {0, 20000, None, Down},
    {0, -20000, None, Up},
    {-20000, 25000, None, Down},            // leans down more than left: no move
    {-25000, 20000, None, Left},            // and the other way: no fast drop
    {20000, 20000, None, Right},            // a true diagonal is a move
    {-kStickRelease, 0, Left, Left},        // falling back, still held
    {-kStickRelease + 1, 0, Left, None},    // let go
    {-kStickRelease + 1, 0, None, None},    // not pressed again on the way out
    {-12000, 32000, Left, Left},            // sweeping down from the left keeps left at first
    {-11000, 32000, Left, Down},            // then turns to down
    {0, kStickRelease, Down, Down},
    {0, -32768, Down, Up},                  // flicked through the centre between readings
};

TEST(StickDirection, PressesHalfWayAlongTheLeaningAxisAndLetsGoAThirdOfTheWay) {
    for (const TDirectionCase &c : kDirectionCases)
        EXPECT_EQ(StickDirection(c.x, c.y, c.before), c.expected)
            << "x " << c.x << " y " << c.y << " before " << static_cast<int>(c.before);
}

} // namespace
