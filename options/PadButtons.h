#pragma once

#include "options/KeyBindings.h"

#include <array>
#include <string_view>

// SDL's own names of the pad buttons, by number; the options file stores these.
inline constexpr std::array<std::string_view, kPadButtonCount> kPadButtonNames = {"a",
                                                                                  "b",
                                                                                  "x",
                                                                                  "y",
                                                                                  "back",
                                                                                  "guide",
                                                                                  "start",
                                                                                  "leftstick",
                                                                                  "rightstick",
                                                                                  "leftshoulder",
                                                                                  "rightshoulder",
                                                                                  "dpup",
                                                                                  "dpdown",
                                                                                  "dpleft",
                                                                                  "dpright"};
