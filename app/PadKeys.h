#pragma once

#include "input/PadCommand.h"

class TGameForm;

// The window's side of the pads: each command is the key it stands for (left, right, up, down,
// Space, F2), and takes that key's way through the window, so every rule of the keys holds.
// The game control is offered the key first, as its shortcut override; a key it takes goes to
// its key handlers, and one it passes on fires the window's action for that key (Space pauses,
// F2 starts a game), as a typed key does. Releases go to the control's key-up handler.
// Commands act only while the window is active, with no dialog or menu open over it.
class TPadKeys : public TPadTarget {
  public:
    explicit TPadKeys(TGameForm &form) : form_(form) {}

    bool Accepts() const override;
    void Press(TPadCommand command, bool repeat) override;
    void Release(TPadCommand command) override;

    // The key a command stands for.
    static int KeyOf(TPadCommand command);

  private:
    // Fires the enabled action whose shortcut is `key`, as Qt's shortcut map does; false when
    // no action has that key, so the key goes on to the control.
    bool FireShortcut(int key, bool repeat) const;

    TGameForm &form_;
};
