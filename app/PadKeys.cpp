#include "app/PadKeys.h"

#include "app/GameForm.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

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

bool TPadKeys::Accepts() const {
    return form_.kt != nullptr && !form_.Closed() && form_.isActiveWindow() &&
           QApplication::activeModalWidget() == nullptr &&
           QApplication::activePopupWidget() == nullptr;
}

void TPadKeys::Press(TPadCommand command, bool repeat) {
    TDravexBrikon *kt = form_.kt;
    if (kt == nullptr)
        return;
    const int key = KeyOf(command);
    QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier, QString(), repeat);
    override.ignore();
    QCoreApplication::sendEvent(kt, &override);
    if (!override.isAccepted() && FireShortcut(key, repeat))
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QCoreApplication::sendEvent(kt, &press);
}

void TPadKeys::Release(TPadCommand command) {
    if (TDravexBrikon *kt = form_.kt) {
        QKeyEvent release(QEvent::KeyRelease, KeyOf(command), Qt::NoModifier);
        QCoreApplication::sendEvent(kt, &release);
    }
}

bool TPadKeys::FireShortcut(int key, bool repeat) const {
    const QKeySequence sequence(key);
    QList<QAction *> matching;
    for (QAction *action : form_.findChildren<QAction *>())
        if (action->isEnabled() && action->isVisible() &&
            !action->associatedObjects().isEmpty() &&
            action->shortcuts().contains(sequence))
            matching.append(action);
    if (matching.isEmpty())
        return false;
    // Qt fires nothing for a key two actions share, nor for a repeat an action refuses; either
    // way the key is spent.
    if (matching.size() == 1 && (!repeat || matching.front()->autoRepeat()))
        matching.front()->trigger();
    return true;
}
