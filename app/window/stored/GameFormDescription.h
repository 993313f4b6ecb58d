#pragma once

class QMainWindow;

// Gives the window (a TGameForm) that has no components yet its designed properties and components,
// with the values of a first start: the game control `kt`, the menu bar `mn` with all its items and
// the action list `acts` with `acPause` and `acEnd`, each bound to its field and handlers. The
// window is reached through the properties the settings file sets too.
void BuildGameFormDescription(QMainWindow &form);
