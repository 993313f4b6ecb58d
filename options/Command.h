#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Every command the game takes from a key or a pad button, in the order the Controls dialog
// lists them.
enum class TCommand { MoveLeft, MoveRight, Turn, Drop, Pause, NewGame, Finish, Listing, Exit };
inline constexpr std::size_t kCommandCount = 9;

inline constexpr std::size_t IndexOf(TCommand command) {
    return static_cast<std::size_t>(command);
}

// The command's name in the options file; never translated.
inline constexpr std::array<std::string_view, kCommandCount> kCommandNames = {
    "left", "right", "turn", "drop", "pause", "new-game", "finish", "listing", "exit"};
