#pragma once

#include "options/Command.h"

#include <array>
#include <optional>

// A key with its modifiers, as QKeyCombination::toCombined() gives it; 0 is no key.
using TKey = int;

// A pad button by SDL's game-controller number (SDL_CONTROLLER_BUTTON_A is 0); kNoButton is none.
inline constexpr int kNoButton = -1;
inline constexpr int kPadButtonCount = 15;

// What one command is bound to: up to two keys and one pad button.
struct TBinding {
    std::array<TKey, 2> Keys{};
    int PadButton = kNoButton;
    bool HasKey() const { return Keys[0] != 0 || Keys[1] != 0; }
    bool operator==(const TBinding &) const = default;
};

// The one table of which key and which pad button gives which command. The game control
// consults it for the keys it takes, the window for its shortcuts, the pads for their buttons.
class TKeyBindings {
  public:
    // The original's keys (arrows, Space, F2, F10, F12) and the pad's usual buttons.
    static TKeyBindings Original();

    const TBinding &Of(TCommand command) const { return table_[IndexOf(command)]; }
    TBinding &Of(TCommand command) { return table_[IndexOf(command)]; }

    // The command a key (with its modifiers) gives; none for 0 and for unbound keys.
    std::optional<TCommand> CommandOfKey(TKey key) const;
    // The command a typed key gives: bound with exactly these modifiers, else bound bare (a held
    // Shift does not stop the arrows, as it never did).
    std::optional<TCommand> CommandOfTyped(TKey key) const;
    std::optional<TCommand> CommandOfButton(int button) const;
    // The key that stands for the command where one must be sent (a pad's press): its first.
    TKey FirstKey(TCommand command) const;

    // Makes the table usable, keeping what it can: a key or button held by an earlier command is
    // dropped, and a command that needs a key and has none takes its original keys back (the whole
    // table its original when those are taken). True when nothing had to change.
    bool Repair();

    bool operator==(const TKeyBindings &) const = default;

  private:
    std::array<TBinding, kCommandCount> table_{};
};

// Whether the command must keep a key, so that nobody locks himself out; Finish Game, which the
// original gives no key, may have none.
inline constexpr bool NeedsKey(TCommand command) {
    return command != TCommand::Finish;
}

// Modifiers the game tells keys apart by; a keypad flag or a lock is not one of them.
TKey KeyWithModifiers(int key, int modifiers);
