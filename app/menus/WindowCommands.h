#pragma once

#include "options/Command.h"
#include "options/KeyBindings.h"

class TAction;
class TMenuItem;

// The window's own commands as its components now are: the item or action each one runs. Any
// may be null, as while the components are rebuilt.
struct TWindowCommands {
    TMenuItem *NewGame = nullptr, *Listing = nullptr, *Exit = nullptr;
    TAction *Pause = nullptr, *Finish = nullptr;

    // Shows each command's keys on its item or action; the stored shortcuts stay as stored.
    void ShowKeys(const TKeyBindings &bindings) const;
    // Runs the item or action of `command`, as its key's shortcut does; the control's own
    // commands do nothing here.
    void Run(TCommand command) const;

  private:
    struct TTarget;
    TTarget TargetOf(TCommand command) const;
};
