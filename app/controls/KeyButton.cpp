/*
 * A button that shows a key and, once clicked, waits for a new one. It does not store the choice
 * itself: OnChosen and OnCleared report it, and key_ changes only when the owner calls SetKey.
 */
#include "app/controls/KeyButton.h"

#include "app/controls/ControlTexts.h"

#include <QKeyEvent>

TKeyButton::TKeyButton(QWidget *parent) : QPushButton(parent) {
    // A dialog's push buttons are auto-default otherwise, and would become its default button on
    // gaining focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Listen(); });
    ShowKey();
}

void TKeyButton::SetKey(TKey key) {
    key_ = key;
    // A redraw by the owner also ends any listening.
    listening_ = false;
    ShowKey();
}

void TKeyButton::ShowKey() {
    setText(listening_ ? TControlTexts::tr("Press a key...") : KeyName(key_));
}

void TKeyButton::Listen() {
    listening_ = true;
    ShowKey();
}

// The accepted override makes Qt send the key as a press, which goes straight to keyPressEvent
// because the base class would use Tab to move the focus.
bool TKeyButton::event(QEvent *e) {
    // While listening every key is the one chosen: Tab too, and no shortcut takes it first.
    if (listening_ && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress)) {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        keyPressEvent(static_cast<QKeyEvent *>(e));
        return true;
    }
    return QPushButton::event(e);
}

void TKeyButton::keyPressEvent(QKeyEvent *e) {
    const int key = e->key();
    if (!listening_) {
        if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && OnCleared) {
            OnCleared();
            e->accept();
            return;
        }
        // Not the dialog's OK, which Enter on a button would otherwise press.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Listen();
            e->accept();
            return;
        }
        // Space goes this way: the base class clicks on its release, so its own press is not taken
        // as the new key.
        QPushButton::keyPressEvent(e);
        return;
    }
    e->accept();
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_unknown:
        return; // a modifier alone: the key comes with it
    case Qt::Key_Escape:
        listening_ = false;
        ShowKey();
        return;
    default:
        break;
    }
    // Listening ends before the handler runs, so the old key shows until SetKey brings another.
    listening_ = false;
    ShowKey();
    if (OnChosen)
        OnChosen(KeyWithModifiers(key, static_cast<int>(e->modifiers())));
}

// Leaving the button cancels the wait and keeps the old key.
void TKeyButton::focusOutEvent(QFocusEvent *e) {
    if (listening_) {
        listening_ = false;
        ShowKey();
    }
    QPushButton::focusOutEvent(e);
}
