#pragma once

#include "app/settings/ComponentClasses.h"

// The classes the window's settings file may hold, each created only where it belongs: the game
// control in the window's client area, the menu bar and the action list in the window, menu items
// in the menu bar or an item, actions in the action list.
TComponentClasses GameFormClasses();
