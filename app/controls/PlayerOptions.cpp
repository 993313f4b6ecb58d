/*
 * Keeps one copy of the options and pushes it to the control, the drawing aids and the menu's
 * keys. Changes from the dialog and from the drawing aids' items meet in Set, which stores,
 * applies and then saves. Load has to run before Set, since it fixes the path that Set writes to.
 */
#include "app/controls/PlayerOptions.h"

#include "app/controls/ControlTexts.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/FailedSave.h"
#include "app/dialogs/PauseForDialog.h"
#include "app/menus/DrawingAidsMenu.h"
#include "app/menus/MenuItem.h"
#include "common/Exception.h"
#include "game/control/DravexBrikon.h"
#include "options/OptionsFile.h"

#include <QAction>
#include <QMenu>

#include <utility>

TPlayerOptions::TPlayerOptions(TDialogs &dialogs, TDrawingAidsMenu &drawingAids,
                               QAction &controlsItem, std::function<TOptionTargets()> targets)
    : dialogs_(dialogs), drawingAids_(drawingAids), controlsItem_(controlsItem),
      targets_(std::move(targets)) {}

void TPlayerOptions::Load() {
    file_ = OptionsFilePath();
    TOptionsRead read = ReadOptionsFile(file_);
    options_ = read.Options;
    if (!read.Problem.isEmpty())
        dialogs_.ShowMessage(read.Problem);
    controlsItem_.setText(TControlTexts::tr("Controls..."));
    QObject::connect(&controlsItem_, &QAction::triggered, &controlsItem_, [this] { Edit(); });
    drawingAids_.SetOnChanged([this](const TDrawingAids &aids) {
        // Starts from the current options, so the bindings and the key repeat survive a change of
        // the two aids.
        TOptions changed = options_;
        changed.LandingShadow = aids.LandingShadow;
        changed.ShapeMarks = aids.ShapeMarks;
        Set(changed);
    });
}

void TPlayerOptions::Apply() const {
    // Asked for anew on each call, because the components may have been rebuilt since the last
    // one.
    const TOptionTargets on = targets_();
    const TKeyBindings &bindings = options_.Bindings;
    if (on.Control != nullptr) {
        on.Control->SetBindings(bindings);
        on.Control->SetKeyRepeat(options_.Repeat);
    }
    drawingAids_.SetAids({options_.LandingShadow, options_.ShapeMarks});
    on.Commands.ShowKeys(bindings);
}

void TPlayerOptions::AddControlsItem() const {
    const TMenuItem *settings = targets_().Settings;
    if (settings != nullptr && settings->Submenu() != nullptr) {
        settings->Submenu()->addSeparator();
        settings->Submenu()->addAction(&controlsItem_);
    }
}

void TPlayerOptions::Set(const TOptions &options) {
    options_ = options;
    // Applied before the save, so a failed write still leaves the new options in use.
    Apply();
    try {
        SaveOptionsFile(file_, options_);
    } catch (const Exception &error) {
        dialogs_.ShowMessage(OptionsNotSaved(error));
    }
}

void TPlayerOptions::Edit() {
    PauseForDialog(targets_().Control); // the dialog takes the keys; the player resumes
    // No value means the player cancelled: nothing is applied and the file is not written.
    if (const std::optional<TOptions> chosen = dialogs_.EditControls(options_))
        Set(*chosen);
}
