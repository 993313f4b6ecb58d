#pragma once

#include "input/PadCommand.h"

#include <QEvent>

class TGameForm;

// The window's side of the pads: each command is the first key bound to it, handed to the game
// control as that key. Qt offers a key sent to a widget to the
// window's shortcuts first, as it does a typed one, so the key takes the typed key's way: the
// control keeps the keys it uses, and one it passes on fires the window's action for it (Space
// pauses between a landing and the next shape, F2 starts a game). Every rule of the keys holds.
// Commands act only while the window is active, with no dialog or menu open over it.
class TPadKeys : public TPadTarget {
  public:
    explicit TPadKeys(TGameForm &form) : form_(form) {}

    bool Accepts() const override;
    void Press(TPadCommand command, bool repeat) override;
    void Release(TPadCommand command) override;
    const TKeyBindings &Bindings() const override;

  private:
    void Send(QEvent::Type type, TPadCommand command, bool repeat) const;

    TGameForm &form_;
};
