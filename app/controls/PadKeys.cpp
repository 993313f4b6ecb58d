/*
 * Asks for the control afresh on each call, so a pad command reaches whichever control the window
 * has at that moment, and hands a press the control refuses to the window.
 */
#include "app/controls/PadKeys.h"

#include "game/control/DravexBrikon.h"

#include <QApplication>

bool TPadKeys::Accepts() const {
    return control_() != nullptr && window_.isActiveWindow() &&
           QApplication::activeModalWidget() == nullptr &&
           QApplication::activePopupWidget() == nullptr;
}

void TPadKeys::Press(TPadCommand command, bool repeat) {
    TDravexBrikon *control = control_();
    if (control != nullptr && !control->Press(command, repeat))
        passOn_(command);
}

void TPadKeys::Release(TPadCommand command) {
    if (TDravexBrikon *control = control_())
        control->Release(command);
}
