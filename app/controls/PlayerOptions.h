#pragma once

#include "app/menus/WindowCommands.h"
#include "options/Options.h"

#include <QString>

#include <functional>

class QAction;
class TDialogs;
class TDravexBrikon;
class TDrawingAidsMenu;
class TMenuItem;

// Where the options show in the window as its components now are; any may be null, as while
// they are rebuilt.
struct TOptionTargets {
    TDravexBrikon *Control = nullptr;
    TWindowCommands Commands;
    TMenuItem *Settings = nullptr; // where Settings > Controls goes
};

// The player's options beyond the settings file: read once at start, used by the control, the
// menu's keys and the pads, changed in the Controls dialog or the drawing aids' items and saved
// at once.
class TPlayerOptions {
  public:
    TPlayerOptions(TDialogs &dialogs, TDrawingAidsMenu &drawingAids, QAction &controlsItem,
                   std::function<TOptionTargets()> targets);

    // Reads the options file, telling of a problem with it, and readies Settings > Controls and
    // the drawing aids' items to change them.
    void Load();
    const TOptions &Options() const { return options_; }
    // Shows them on the targets. The stored shortcuts of the settings file stay as stored: the
    // bindings only show over them.
    void Apply() const;
    // Settings > Controls, which the settings file does not hold, at the end of the Settings menu.
    void AddControlsItem() const;
    // Uses the options at once and saves them to the options file; a failed save is told.
    void Set(const TOptions &options);
    // The Controls dialog over the options; a running game pauses while it is open.
    void Edit();

  private:
    TDialogs &dialogs_;
    TDrawingAidsMenu &drawingAids_;
    QAction &controlsItem_;
    std::function<TOptionTargets()> targets_;
    TOptions options_;
    QString file_;
};
