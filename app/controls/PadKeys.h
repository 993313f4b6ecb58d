#pragma once

#include "input/PadCommand.h"

#include <functional>

class QWidget;
class TDravexBrikon;

// The window's side of the pads: each command goes to the game control as its key's command
// would; one the control does not take (New Game, Listing, Exit, Finish, and Pause between a
// landing and the next shape) runs the window's own item for it, as its key's shortcut does.
// Commands act only while the window is active, with no dialog or menu open over it.
class TPadKeys : public TPadTarget {
  public:
    // `control` gives the window's control, or null while it has none or is closed; `passOn`
    // runs the window's item for a command.
    TPadKeys(const QWidget &window, std::function<TDravexBrikon *()> control,
             std::function<const TKeyBindings &()> bindings,
             std::function<void(TCommand)> passOn)
        : window_(window), control_(std::move(control)), bindings_(std::move(bindings)),
          passOn_(std::move(passOn)) {}

    bool Accepts() const override;
    void Press(TPadCommand command, bool repeat) override;
    void Release(TPadCommand command) override;
    const TKeyBindings &Bindings() const override { return bindings_(); }

  private:
    const QWidget &window_;
    std::function<TDravexBrikon *()> control_;
    std::function<const TKeyBindings &()> bindings_;
    std::function<void(TCommand)> passOn_;
};
