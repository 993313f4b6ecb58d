/*
 * Keeps a command's caption, state and shortcut and mirrors them to a Qt action. A trigger of that
 * action comes back through Execute, which refreshes the state before it decides whether to run.
 */
#include "app/menus/Action.h"

#include "app/menus/ShownCaptions.h"

#include <QAction>

TAction::TAction(QObject *owner) : QObject(owner), qtAction_(new QAction(this)) {
    // A held key must not pause and resume over and over.
    qtAction_->setAutoRepeat(false);
    connect(qtAction_, &QAction::triggered, this, [this] { Execute(); });
}

void TAction::SetCaption(const QString &caption) {
    caption_ = caption;
    qtAction_->setText(ShownCaption(caption));
}

void TAction::SetEnabled(bool on) {
    enabled_ = on;
    qtAction_->setEnabled(on);
}

void TAction::SetShortCut(TShortCut shortCut) {
    shortCut_ = shortCut;
    ShowKeys();
}

void TAction::SetShownKeys(std::optional<QList<QKeySequence>> keys) {
    shownKeys_ = std::move(keys);
    ShowKeys();
}

void TAction::ShowKeys() {
    // An empty list in shownKeys_ leaves the action without keys; only an absent one falls back to
    // the stored shortcut.
    qtAction_->setShortcuts(shownKeys_.value_or(QList{ShortCutToKeySequence(shortCut_)}));
}

bool TAction::Execute() {
    // The handler may change enabled_, so it has to run before the test.
    Update();
    if (!enabled_)
        return false;
    onExecute_(this);
    return true;
}

void TActionList::UpdateActions() {
    for (TAction *action : findChildren<TAction *>(Qt::FindDirectChildrenOnly))
        action->Update();
}
