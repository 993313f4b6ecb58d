/*
 * Checks the state first, so Pause is called only on a running game.
 */
#include "app/dialogs/PauseForDialog.h"

#include "game/control/DravexBrikon.h"

void PauseForDialog(TDravexBrikon *control) {
    if (control != nullptr && control->State() == gsRunning)
        control->Pause();
}
