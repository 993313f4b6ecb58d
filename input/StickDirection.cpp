/*
 * Reduces a stick's two axes to one direction, keeping the previous one until the push along it
 * drops below kStickRelease and only then weighing the axes afresh against kStickPress.
 */
#include "input/StickDirection.h"

#include <cstdlib>

namespace {

// How far the stick is pushed towards `direction`; negative when pushed away from it.
int Along(TStickDirection direction, int x, int y) {
    switch (direction) {
    case TStickDirection::Left:
        return -x;
    case TStickDirection::Right:
        return x;
    case TStickDirection::Up:
        return -y;
    case TStickDirection::Down:
        return y;
    case TStickDirection::None:
        break;
    }
    return 0;
}

} // namespace

TStickDirection StickDirection(int x, int y, TStickDirection before) {
    // Comes before the axes are compared, so a held Left survives a stronger push down.
    if (before != TStickDirection::None && Along(before, x, y) >= kStickRelease)
        return before;
    const int across = std::abs(x), down = std::abs(y);
    // An exact diagonal counts as sideways.
    if (across >= down && across >= kStickPress)
        return x < 0 ? TStickDirection::Left : TStickDirection::Right;
    if (down > across && down >= kStickPress)
        return y < 0 ? TStickDirection::Up : TStickDirection::Down;
    return TStickDirection::None;
}
