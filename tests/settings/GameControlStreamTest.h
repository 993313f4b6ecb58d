#pragma once

#include "game/control/DravexBrikon.h"

#include <QPointer>
#include <QWidget>

// The smallest window that holds the game control the way the game's window does: a field `kt`
// and the handler of its end of game.
class TGameHolder : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TDravexBrikon *kt READ kt WRITE Setkt STORED false)

  public:
    TDravexBrikon *kt() const { return kt_; }
    void Setkt(TDravexBrikon *kt) { kt_ = kt; }
    int gameOvers = 0;

  public slots:
    void ktGameOver(QObject *) { ++gameOvers; }

  private:
    QPointer<TDravexBrikon> kt_;
};
