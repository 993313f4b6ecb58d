#pragma once

#include "common/SharedLibrary.h"

#include <SDL.h>

#include <memory>
#include <string>

// Every SDL function the game calls. SDL is loaded only when the sound or the pads first need
// it, after the first frame: mapping it and the libraries it links takes longer than drawing
// that frame. Its headers give the types and the constants.
#define DRAVEX_SDL_FUNCTIONS(X)                                                                    \
    X(GetHint)                                                                                     \
    X(SetHintWithPriority)                                                                         \
    X(InitSubSystem)                                                                               \
    X(QuitSubSystem)                                                                               \
    X(WasInit)                                                                                     \
    X(EventState)                                                                                  \
    X(OpenAudioDevice)                                                                             \
    X(CloseAudioDevice)                                                                            \
    X(LockAudioDevice)                                                                             \
    X(UnlockAudioDevice)                                                                           \
    X(PauseAudioDevice)                                                                            \
    X(MixAudioFormat)                                                                              \
    X(NewAudioStream)                                                                              \
    X(FreeAudioStream)                                                                             \
    X(AudioStreamPut)                                                                              \
    X(AudioStreamGet)                                                                              \
    X(AudioStreamAvailable)                                                                        \
    X(AudioStreamFlush)                                                                            \
    X(JoystickEventState)                                                                          \
    X(NumJoysticks)                                                                                \
    X(JoystickGetDeviceInstanceID)                                                                 \
    X(GameControllerEventState)                                                                    \
    X(GameControllerUpdate)                                                                        \
    X(IsGameController)                                                                            \
    X(GameControllerOpen)                                                                          \
    X(GameControllerClose)                                                                         \
    X(GameControllerGetAttached)                                                                   \
    X(GameControllerGetButton)                                                                     \
    X(GameControllerGetAxis)

// SDL's functions, each under its name without the prefix. Shared as const: nothing changes
// once loaded, so any thread may call through it.
class TSdlLibrary {
  public:
    static constexpr const char *kSoname = "libSDL2-2.0.so.0";

    // The process's copy, loaded on the first call (from any thread) and kept; null when SDL
    // cannot be loaded, which the first call says in one line on standard error.
    static std::shared_ptr<const TSdlLibrary> Shared();
    // A copy from `soname`; null, with `error` saying why, when the library or one of the
    // functions is missing.
    static std::shared_ptr<const TSdlLibrary> Load(const char *soname, std::string &error);

#define DRAVEX_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    DRAVEX_SDL_FUNCTIONS(DRAVEX_SDL_POINTER)
#undef DRAVEX_SDL_POINTER

  private:
    explicit TSdlLibrary(const char *soname);

    TSharedLibrary library_;
};
