#pragma once

#include "replay/Replay.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class TDialogs;
class TLastGame;

// The File menu's items for the last finished game: watch it, or save it as a replay file to
// send. Each reads the kept file afresh, as another copy of the game may have replaced it.
class TLastGameMenu : public QObject {
    Q_OBJECT
  public:
    TLastGameMenu(const TLastGame &lastGame, TDialogs &dialogs,
                  std::function<void(const TReplay &)> watch, QObject *parent = nullptr);

    // Puts the two items into `menu` before `before`, or at its end when `before` is not in
    // it; a null menu gets nothing.
    void AddTo(QMenu *menu, QAction *before);

    // With no game kept, or one that cannot be read, both tell why in a message.
    void Watch();
    // Asks for the file; a name without the replay suffix gets it.
    void SaveAs();

    QAction *WatchAction() const { return watch_; }
    QAction *SaveAction() const { return save_; }

  private:
    std::optional<TReplay> ReadKept();

    const TLastGame &lastGame_;
    TDialogs &dialogs_;
    std::function<void(const TReplay &)> watchReplay_;
    QAction *watch_;
    QAction *save_;
};
