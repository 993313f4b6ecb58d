#pragma once

#include "input/PadCommand.h"
#include "input/StickDirection.h"

#include <SDL.h>

// Which of a pad's buttons mean which command: the d-pad and the left stick move and drop; the
// d-pad's up, the south button and the east button turn (east for a left thumb that rests
// there, and because pads differ on which of the two is "confirm"); Start pauses as Space
// does; Back starts a new game as F2 does.
struct TPadButtonRole {
    SDL_GameControllerButton button;
    TPadCommand command;
};

inline constexpr TPadButtonRole kPadButtonRoles[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, TPadCommand::MoveLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, TPadCommand::MoveRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, TPadCommand::Turn},
    {SDL_CONTROLLER_BUTTON_A, TPadCommand::Turn},
    {SDL_CONTROLLER_BUTTON_B, TPadCommand::Turn},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, TPadCommand::Drop},
    {SDL_CONTROLLER_BUTTON_START, TPadCommand::Pause},
    {SDL_CONTROLLER_BUTTON_BACK, TPadCommand::NewGame},
};

// The commands a pad holds now. `stick` is the left stick's direction at the last reading; it
// is updated.
TCommandSet HeldCommands(SDL_GameController *pad, TStickDirection &stick);
