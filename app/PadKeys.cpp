/*
 * KeyOf maps a pad command to a key, and Press and Release both go through Send, which hands the
 * game control a synthetic key event.
 */
#include "app/PadKeys.h"

#include "app/GameForm.h"

#include <QApplication>
#include <QKeyEvent>

int TPadKeys::KeyOf(TPadCommand command) {
    switch (command) {
    case TPadCommand::MoveLeft:
        return Qt::Key_Left;
    case TPadCommand::MoveRight:
        return Qt::Key_Right;
    case TPadCommand::Turn:
        return Qt::Key_Up;
    case TPadCommand::Drop:
        return Qt::Key_Down;
    case TPadCommand::Pause:
        return Qt::Key_Space;
    case TPadCommand::NewGame:
        break;
    }
    return Qt::Key_F2;
}

// A modal dialog or an open menu owns the keyboard, so either one refuses pad input, as does a
// closed or inactive window.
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
    // sendEvent delivers before it returns, so the event can live on the stack.
    QKeyEvent key(type, KeyOf(command), Qt::NoModifier, QString(), repeat);
    QCoreApplication::sendEvent(form_.kt, &key);
}
