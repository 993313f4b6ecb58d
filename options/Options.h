#pragma once

#include "options/KeyBindings.h"

// How a held left or right repeats: as the desktop repeats the key (the original's way), or by
// the game's own delay and rate, the same for keys and pads whatever the desktop does.
struct TKeyRepeat {
    static constexpr int kMinDelayMs = 50, kMaxDelayMs = 2000;
    static constexpr int kMinRate = 1, kMaxRate = 60; // moves a second
    bool Own = false;
    int DelayMs = 250;
    int Rate = 30;
    bool operator==(const TKeyRepeat &) const = default;
};

// Every option the player sets beyond the original's settings file. The defaults are the
// original's behaviour.
struct TOptions {
    TKeyBindings Bindings = TKeyBindings::Original();
    TKeyRepeat Repeat;
    bool LandingShadow = false;
    bool ShapeMarks = false;
    bool operator==(const TOptions &) const = default;
};
