#pragma once

#include "input/PadCommand.h"
#include "input/StickDirection.h"
#include "options/KeyBindings.h"

class TSdlLibrary;

#include <SDL.h>

// The commands a pad holds now: each button gives the command it is bound to; the d-pad's up
// and the east button, bound to nothing, turn as the south button does by default (east for a
// left thumb that rests there, and because pads differ on which of the two is "confirm"); the
// left stick moves and drops. `stick` is the stick's direction at the last reading; it is
// updated.
TCommandSet HeldCommands(const TSdlLibrary &sdl, SDL_GameController *pad, TStickDirection &stick,
                         const TKeyBindings &bindings);
