/*
 * Turns one reading of a controller into a set of commands: buttons pass through the bindings, the
 * left stick through StickDirection, and both set bits in one set, so a command given by both is
 * held once.
 */
#include "input/PadMapping.h"

#include "common/SdlLibrary.h"

#include <optional>

namespace {

std::optional<TPadCommand> CommandOf(int button, const TKeyBindings &bindings) {
    // The bindings come first, so d-pad up or east bound to another command gives that one and
    // does not turn as well.
    if (const auto bound = bindings.CommandOfButton(button))
        return bound;
    if (button == SDL_CONTROLLER_BUTTON_DPAD_UP || button == SDL_CONTROLLER_BUTTON_B)
        return TPadCommand::Turn;
    return std::nullopt;
}

} // namespace

TCommandSet HeldCommands(const TSdlLibrary &sdl, SDL_GameController *pad, TStickDirection &stick,
                         const TKeyBindings &bindings) {
    TCommandSet held;
    for (int button = 0; button < kPadButtonCount; ++button)
        if (sdl.GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(button)) != 0)
            if (const auto command = CommandOf(button, bindings))
                held.set(IndexOf(*command));
    // The last direction goes in and the new one replaces it, so each pad needs a `stick` of its
    // own.
    stick = StickDirection(sdl.GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                           sdl.GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY), stick);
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
