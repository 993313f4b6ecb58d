#pragma once

#include "app/controls/WindowKeys.h"
#include "options/KeyBindings.h"

#include <QString>

#include <utility>
#include <vector>

// The Controls dialog's rules over a table of bindings: a key or button held by another command
// or by the window is refused, and so is a key the options file cannot keep, and clearing the
// last key of a command that needs one. Each change returns why it was refused, or an empty text
// when it was made.
class TBindingEdit {
  public:
    explicit TBindingEdit(const TKeyBindings &bindings, std::vector<TWindowKey> windowKeys = {})
        : bindings_(bindings), windowKeys_(std::move(windowKeys)) {}

    const TKeyBindings &Bindings() const { return bindings_; }
    void Restore() { bindings_ = TKeyBindings::Original(); }

    QString SetKey(TCommand command, int slot, TKey key);
    QString ClearKey(TCommand command, int slot);
    QString SetButton(TCommand command, int button);

  private:
    TKeyBindings bindings_;
    std::vector<TWindowKey> windowKeys_;
};
