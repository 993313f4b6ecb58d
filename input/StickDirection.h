#pragma once

#include <cstdint>

// The way a stick points, read as a d-pad. Up is read so that a stick swept from up to a side
// is seen to leave up; it commands nothing.
enum class TStickDirection { None, Left, Right, Up, Down };

// A direction is taken when the stick is pushed half way along one axis, the one it leans
// along most, so a push to the side is never read as a fast drop as well. It is kept until
// the stick falls back below about a third of the way: a stick resting near the edge of the
// dead zone does not flicker between pressed and released.
inline constexpr int kStickPress = 16384;
inline constexpr int kStickRelease = 11500;

// The direction of a stick at (x, y), SDL's axis values (-32768..32767, y grows downward),
// given the direction it had at the last reading.
TStickDirection StickDirection(int x, int y, TStickDirection before);
