// The window's part in the player's options: read once at start, used by the control, the
// menu's keys and the pads, changed in the Controls dialog or the drawing aids' items and saved
// at once.
#include "app/window/GameForm.h"

#include "app/controls/ControlTexts.h"
#include "app/menus/DrawingAidsMenu.h"
#include "common/Exception.h"
#include "options/OptionsFile.h"

#include <QAction>
#include <QMenu>

namespace {

QList<QKeySequence> KeysOf(const TBinding &binding) {
    QList<QKeySequence> keys;
    for (TKey key : binding.Keys)
        if (key != 0)
            keys.append(QKeySequence(QKeyCombination::fromCombined(key)));
    return keys;
}

} // namespace

void TGameForm::LoadOptions() {
    optionsFile_ = OptionsFilePath();
    TOptionsRead read = ReadOptionsFile(optionsFile_);
    options_ = read.Options;
    if (!read.Problem.isEmpty())
        dialogs_->ShowMessage(read.Problem);
    controlsItem_->setText(TControlTexts::tr("Controls..."));
    connect(controlsItem_, &QAction::triggered, this, &TGameForm::EditControls);
    drawingAids_->SetOnChanged([this](const TDrawingAids &aids) {
        TOptions changed = options_;
        changed.LandingShadow = aids.LandingShadow;
        changed.ShapeMarks = aids.ShapeMarks;
        SetOptions(changed);
    });
}

// The stored shortcuts of the settings file stay as stored: the bindings only show over them.
void TGameForm::ApplyOptions() {
    const TKeyBindings &bindings = options_.Bindings;
    if (kt != nullptr) {
        kt->SetBindings(bindings);
        kt->SetKeyRepeat(options_.Repeat);
    }
    drawingAids_->SetAids({options_.LandingShadow, options_.ShapeMarks});
    const std::pair<TMenuItem *, TCommand> items[] = {
        {NewGame1, TCommand::NewGame}, {Top10, TCommand::Listing}, {Exit1, TCommand::Exit}};
    for (auto [item, command] : items)
        if (item != nullptr)
            item->SetShownKeys(KeysOf(bindings.Of(command)));
    const std::pair<TAction *, TCommand> actions[] = {{acPause, TCommand::Pause},
                                                      {acEnd, TCommand::Finish}};
    for (auto [action, command] : actions)
        if (action != nullptr)
            action->SetShownKeys(KeysOf(bindings.Of(command)));
}

void TGameForm::AddControlsItem() {
    if (Settings1 != nullptr && Settings1->Submenu() != nullptr) {
        Settings1->Submenu()->addSeparator();
        Settings1->Submenu()->addAction(controlsItem_);
    }
}

void TGameForm::SetOptions(const TOptions &options) {
    options_ = options;
    ApplyOptions();
    try {
        SaveOptionsFile(optionsFile_, options_);
    } catch (const Exception &error) {
        dialogs_->ShowMessage(TControlTexts::tr("The options are used but could not be saved: %1")
                                  .arg(error.Message()));
    }
}

void TGameForm::EditControls() {
    if (kt != nullptr && kt->State() == gsRunning)
        kt->Pause(); // the dialog takes the keys; the player resumes
    if (const std::optional<TOptions> chosen = dialogs_->EditControls(options_))
        SetOptions(*chosen);
}
