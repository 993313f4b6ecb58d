#pragma once

#include <QMetaObject>
#include <QObject>

class QScreen;
class QWidget;

// Keeps a shown window at its screen's device pixel ratio. Qt 6.4's Wayland plugin keeps a
// window's ratio when the scale of the output under it changes (it follows only a move to another
// output): the window goes on drawing at the old ratio and the compositor enlarges the picture.
// A new platform window takes its output's scale, so once the screen's ratio and the window's
// part ways the window gets a new one, idle, paused or in the middle of a game; its widgets then
// paint at the new ratio, as after a move.
class TScaleFollower : public QObject {
  public:
    // `window` is shown and outlives this.
    explicit TScaleFollower(QWidget &window);

  private:
    void Follow(QScreen *screen);
    void Check();

    QWidget &window_;
    QList<QMetaObject::Connection> screenSignals_;
    qreal triedRatio_ = 0; // a ratio the window did not take when shown anew is not tried again
};
