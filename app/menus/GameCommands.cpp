/*
 * Passes the game's menu commands on to the control; finishing and pausing first ask InGame, which
 * is false for a null control.
 */
#include "app/menus/GameCommands.h"

#include "app/menus/Action.h"
#include "game/control/DravexBrikon.h"

namespace {

bool InGame(const TDravexBrikon *control) {
    return control != nullptr && control->InGame();
}

} // namespace

void NewGame(TDravexBrikon *control) {
    if (control != nullptr)
        control->NewGame();
}

void FinishGame(TDravexBrikon *control) {
    if (InGame(control))
        control->GameOver();
}

void PauseGame(TDravexBrikon *control) {
    if (InGame(control))
        control->Pause();
}

void EnableWhileInGame(QObject *sender, const TDravexBrikon *control) {
    // The cast gives null for a null sender or another type, which is then left alone.
    if (auto *action = qobject_cast<TAction *>(sender))
        action->SetEnabled(InGame(control));
}
