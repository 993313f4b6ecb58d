#pragma once

class TGameForm;

// Gives a window that has no components yet its designed properties and components, with the
// values of a first start: the game control `kt`, the menu bar `mn` with all its items and the
// action list `acts` with `acPause` and `acEnd`, each bound to its field and handlers.
void BuildGameFormDescription(TGameForm &form);
