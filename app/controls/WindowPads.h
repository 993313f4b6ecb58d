#pragma once

#include "options/Command.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TDravexBrikon;
class TKeyBindings;
class TPadInput;
class TPadKeys;

// The window's game controllers: they act as the keys do while the window is active, pressing
// the control's commands, and one the control does not take runs the window's own (`passOn`).
// Nothing is watched before Watch; SDL starts once a pad may be there (TPadDevices).
class TWindowPads {
  public:
    // `control` gives the window's control, or null while it has none or has closed; `devices`
    // is where pads appear as device files.
    TWindowPads(const QWidget &window, std::function<TDravexBrikon *()> control,
                std::function<const TKeyBindings &()> bindings,
                std::function<void(TCommand)> passOn, QString devices);
    ~TWindowPads();
    TWindowPads(const TWindowPads &) = delete;
    TWindowPads &operator=(const TWindowPads &) = delete;

    // Watches for pads from now on; later calls change nothing.
    void Watch();
    // Watches, and starts SDL's game controllers at once.
    TPadInput &Started();

  private:
    QString devices_;
    std::unique_ptr<TPadKeys> keys_;
    std::unique_ptr<TPadInput> input_; // gone before the keys it presses
};
