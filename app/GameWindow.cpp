/*
 * Wraps the game control in a plain window that takes its size from the control, and turns three
 * shortcuts into calls on the game or a close.
 */
#include "app/GameWindow.h"

#include "game/DravexBrikon.h"

#include <QAction>
#include <QVBoxLayout>

TGameWindow::TGameWindow(QWidget *parent) : QWidget(parent), game_(new TDravexBrikon(this)) {
    setWindowTitle("Dravex Brikon");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(game_);
    game_->Background()->SetColor2(0x464646);
    game_->Background()->SetAngle(-150);
    game_->setFocus();

    // An action's shortcut works only once a widget holds the action, hence addAction as well as
    // the connect.
    auto addKey = [this](const QKeySequence &key, auto slot) {
        auto *action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    addKey(Qt::Key_F2, [this] { game_->NewGame(); });
    addKey(Qt::Key_Space, [this] {
        if (game_->State() == gsRunning || game_->State() == gsPaused)
            game_->Pause();
    });
    addKey(Qt::Key_F10, [this] { close(); });
}
