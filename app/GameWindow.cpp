#include "app/GameWindow.h"

#include "graphics/GradientDrawing.h"

#include <QPainter>

TGameWindow::TGameWindow(QWidget *parent)
    : QWidget(parent), picture_(230, 352, QImage::Format_BGR888) {
    setWindowTitle("Dravex Brikon");
    setFixedSize(picture_.size());
    DrawGradient(picture_, picture_.rect(), 0x000000, 0x464646, -150);
}

void TGameWindow::paintEvent(QPaintEvent *) {
    QPainter(this).drawImage(0, 0, picture_);
}
