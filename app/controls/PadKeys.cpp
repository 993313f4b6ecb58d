#include "app/controls/PadKeys.h"

#include "app/window/GameForm.h"
#include "app/menus/Action.h"

#include <QApplication>
#include <QKeyEvent>

const TKeyBindings &TPadKeys::Bindings() const {
    return form_.Options().Bindings;
}

bool TPadKeys::Accepts() const {
    return form_.kt != nullptr && !form_.Closed() && form_.isActiveWindow() &&
           QApplication::activeModalWidget() == nullptr &&
           QApplication::activePopupWidget() == nullptr;
}

void TPadKeys::Press(TPadCommand command, bool repeat) {
    Send(QEvent::KeyPress, command, repeat);
}

void TPadKeys::Release(TPadCommand command) {
    Send(QEvent::KeyRelease, command, false);
}

void TPadKeys::Send(QEvent::Type type, TPadCommand command, bool repeat) const {
    if (form_.kt == nullptr)
        return;
    const QKeyCombination key = QKeyCombination::fromCombined(Bindings().FirstKey(command));
    if (key.toCombined() == 0) {
        // Finish Game may have no key; its button then runs the action itself.
        if (command == TPadCommand::Finish && type == QEvent::KeyPress && form_.acEnd != nullptr)
            form_.acEnd->Execute();
        return;
    }
    QKeyEvent event(type, key.key(), key.keyboardModifiers(), QString(), repeat);
    QCoreApplication::sendEvent(form_.kt, &event);
}
