/*
 * Ties the window's commands to the menu items and actions that carry them out. ShowKeys and Run
 * both look up the target through TargetOf, so a command's keys appear on the very thing it runs.
 * Null targets are skipped.
 */
#include "app/menus/WindowCommands.h"

#include "app/menus/Action.h"
#include "app/menus/MenuItem.h"

#include <QAction>
#include <QKeySequence>
#include <QList>

#include <cstddef>

namespace {

// Slots holding 0 are left out. A command with no keys gives an empty list, and an item given that
// shows no key instead of its stored one.
QList<QKeySequence> KeysOf(const TBinding &binding) {
    QList<QKeySequence> keys;
    for (TKey key : binding.Keys)
        if (key != 0)
            keys.append(QKeySequence(QKeyCombination::fromCombined(key)));
    return keys;
}

} // namespace

// What runs each command: a menu item or an action.
struct TWindowCommands::TTarget {
    // At most one of the two is set; both are null for the control's commands.
    TMenuItem *Item = nullptr;
    TAction *Action = nullptr;
};

TWindowCommands::TTarget TWindowCommands::TargetOf(TCommand command) const {
    switch (command) {
    case TCommand::NewGame:
        return {NewGame, nullptr};
    case TCommand::Listing:
        return {Listing, nullptr};
    case TCommand::Exit:
        return {Exit, nullptr};
    case TCommand::Pause:
        return {nullptr, Pause};
    case TCommand::Finish:
        return {nullptr, Finish};
    default:
        return {}; // the control's
    }
}

void TWindowCommands::ShowKeys(const TKeyBindings &bindings) const {
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const TCommand command = static_cast<TCommand>(i);
        const TTarget target = TargetOf(command);
        if (target.Item != nullptr)
            target.Item->SetShownKeys(KeysOf(bindings.Of(command)));
        if (target.Action != nullptr)
            target.Action->SetShownKeys(KeysOf(bindings.Of(command)));
    }
}

void TWindowCommands::Run(TCommand command) const {
    const TTarget target = TargetOf(command);
    // Triggering the shown Qt action takes the same path as a click in the menu, whether the item
    // is bound or not.
    if (target.Item != nullptr)
        target.Item->Shown()->trigger();
    if (target.Action != nullptr)
        target.Action->Execute();
}
