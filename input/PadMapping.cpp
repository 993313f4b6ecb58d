#include "input/PadMapping.h"

TCommandSet HeldCommands(SDL_GameController *pad, TStickDirection &stick) {
    TCommandSet held;
    for (const TPadButtonRole &role : kPadButtonRoles)
        if (SDL_GameControllerGetButton(pad, role.button) != 0)
            held.set(IndexOf(role.command));
    stick = StickDirection(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                           SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY), stick);
    switch (stick) {
    case TStickDirection::Left:
        held.set(IndexOf(TPadCommand::MoveLeft));
        break;
    case TStickDirection::Right:
        held.set(IndexOf(TPadCommand::MoveRight));
        break;
    case TStickDirection::Down:
        held.set(IndexOf(TPadCommand::Drop));
        break;
    case TStickDirection::Up: // a flick up would turn the shape by accident
    case TStickDirection::None:
        break;
    }
    return held;
}
