#pragma once

#include <QImage>
#include <QWidget>

// The game's window. For now it shows the background the board will be drawn on.
class TGameWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TGameWindow(QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QImage picture_;
};
