#pragma once

#include <bitset>
#include <cstddef>

// What a pad asks of the game; each stands for one key of the keyboard.
enum class TPadCommand { MoveLeft, MoveRight, Turn, Drop, Pause, NewGame };
inline constexpr std::size_t kPadCommandCount = 6;

// The commands held down at one moment, indexed by TPadCommand.
using TCommandSet = std::bitset<kPadCommandCount>;

inline constexpr std::size_t IndexOf(TPadCommand command) {
    return static_cast<std::size_t>(command);
}

// Where the pads' commands go: the game's window, which passes them on as it passes keys.
class TPadTarget {
  public:
    virtual ~TPadTarget() = default;

    // False while the pads must do nothing: the window is not active, or a dialog is open.
    virtual bool Accepts() const = 0;
    // A press; `repeat` marks the repeats of a held direction, as a held key's repeats are.
    virtual void Press(TPadCommand command, bool repeat) = 0;
    virtual void Release(TPadCommand command) = 0;
};
