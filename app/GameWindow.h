#pragma once

#include <QWidget>

class TDravexBrikon;

// A bare window around the game control, with the keys of a game: F2 new game, Space pause,
// F10 exit.
class TGameWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TGameWindow(QWidget *parent = nullptr);

    TDravexBrikon *Game() const { return game_; }

  private:
    TDravexBrikon *game_;
};
