#pragma once

// A pad made in software that SDL reports as a game controller, for tests and benchmarks. It
// is plugged in when made and pulled out when destroyed. Its buttons and axes are SDL's
// game-controller ones, in SDL's order, so the pad's mapping is the identity.

#include <SDL.h>

class TVirtualPad {
  public:
    TVirtualPad() {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
            return;
        subsystem_ = true;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Dravex test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0)
            return;
        id_ = SDL_JoystickGetDeviceInstanceID(index);
        joystick_ = SDL_JoystickOpen(index);
    }
    ~TVirtualPad() {
        Unplug();
        if (subsystem_)
            SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    TVirtualPad(const TVirtualPad &) = delete;
    TVirtualPad &operator=(const TVirtualPad &) = delete;

    bool Plugged() const { return joystick_ != nullptr; }

    void Button(SDL_GameControllerButton button, bool down) {
        if (joystick_ != nullptr)
            SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void Stick(int x, int y) {
        if (joystick_ == nullptr)
            return;
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
    }

    // Pulls the pad out; device indexes move as pads come and go, instance ids do not.
    void Unplug() {
        if (joystick_ == nullptr)
            return;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id_)
                SDL_JoystickDetachVirtual(i);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

  private:
    bool subsystem_ = false;
    SDL_JoystickID id_ = -1;
    SDL_Joystick *joystick_ = nullptr;
};
