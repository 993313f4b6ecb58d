#pragma once

#include "options/Command.h"
#include "options/KeyBindings.h"

#include <bitset>
#include <cstddef>

// What a pad asks of the game; each stands for the key bound first to the command.
using TPadCommand = TCommand;
inline constexpr std::size_t kPadCommandCount = kCommandCount;

// The commands held down at one moment, indexed by TPadCommand.
using TCommandSet = std::bitset<kPadCommandCount>;

// Where the pads' commands go: the game's window, which passes them on as it passes keys.
class TPadTarget {
  public:
    virtual ~TPadTarget() = default;

    // False while the pads must do nothing: the window is not active, or a dialog is open.
    virtual bool Accepts() const = 0;
    // A press; `repeat` marks the repeats of a held direction, as a held key's repeats are.
    virtual void Press(TPadCommand command, bool repeat) = 0;
    virtual void Release(TPadCommand command) = 0;
    // Which button gives which command.
    virtual const TKeyBindings &Bindings() const {
        static const TKeyBindings original = TKeyBindings::Original();
        return original;
    }
};
