#pragma once

#include "common/SdlLibrary.h"

#include <mutex>

// SDL counts the users of each subsystem without a lock, and its audio and game controllers
// share the events subsystem underneath. The sound starts and ends its audio on its own threads
// while the pads start and end theirs on the window's, so every start and end in the process
// takes this one lock.
namespace SdlSubsystems {

inline std::mutex &Lock() {
    static std::mutex lock;
    return lock;
}

inline bool Init(const TSdlLibrary &sdl, Uint32 flags) {
    std::lock_guard lock(Lock());
    // SDL's own handlers would turn Ctrl+C into an event that nobody here reads; the game has
    // handlers of its own. Set under the lock, as SDL's hints take none.
    if (sdl.GetHint(SDL_HINT_NO_SIGNAL_HANDLERS) == nullptr)
        sdl.SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
    if (sdl.InitSubSystem(flags) != 0)
        return false;
    // Each start of the audio posts an event for every device it finds, and the pads keep the
    // queue alive with nobody reading it: over a long session of releases and reopens it would
    // fill. Ignoring a type also drops those of it already queued. The event subsystem forgets
    // this when it ends, so it is said again at every start.
    if (sdl.WasInit(SDL_INIT_EVENTS) != 0) {
        sdl.EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
        sdl.EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
    }
    return true;
}

inline void Quit(const TSdlLibrary &sdl, Uint32 flags) {
    std::lock_guard lock(Lock());
    sdl.QuitSubSystem(flags);
}

} // namespace SdlSubsystems
