#pragma once

#include "input/PadCommand.h"

#include <array>
#include <cstdint>

// Turns the commands the pads hold, read again and again, into presses, repeats and releases
// for the target, as a keyboard turns held keys into key events.
//
// A held move or fast drop repeats like a held key: first after kRepeatDelayMs, then every
// kRepeatIntervalMs (about 30 a second, the rate of a desktop's key repeat; the delay is
// shorter than a desktop's, long enough that a tap never repeats, short enough that sliding a
// shape to the wall does not feel sticky). The fast drop repeats so that, as with the Down key,
// releasing another button while it is held ends it only until its next repeat. Turn, pause
// and new game never repeat: one press, one action.
class TCommandRepeater {
  public:
    static constexpr std::int64_t kRepeatDelayMs = 250;
    static constexpr std::int64_t kRepeatIntervalMs = 33;

    // Tells the target what changed since the last call, at time `nowMs` (any steady clock, in
    // milliseconds). While the target does not accept commands, everything held is released
    // and stays ignored until it is let go: nothing acts on a dialog, and a button held while
    // one was open does not act when it closes.
    void Update(TCommandSet held, std::int64_t nowMs, TPadTarget &target);

    // The commands the target has been told are held.
    TCommandSet Held() const { return held_; }

  private:
    void Press(TPadCommand command, std::int64_t nowMs, TPadTarget &target);
    void Repeat(TPadCommand command, std::int64_t nowMs, TPadTarget &target);

    TCommandSet held_;
    TCommandSet ignored_;
    std::array<std::int64_t, kPadCommandCount> due_{};
};
