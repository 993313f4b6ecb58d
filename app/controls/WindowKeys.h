#pragma once

#include "options/KeyBindings.h"

#include <QString>

#include <vector>

class QWidget;

// A key the window takes before the board sees it, and what takes it, as the menu shows it.
struct TWindowKey {
    TKey Key = 0;
    QString Holder;
};

// The keys `window` takes now: the Alt+letter of each caption of its menu bar, and the shortcuts
// of its menus' items and of its own actions. Keys shown for a command of `bindings` are that
// command's, which the bindings hold, not the window's. None for no window.
std::vector<TWindowKey> KeysTheWindowTakes(const QWidget *window, const TKeyBindings &bindings);
