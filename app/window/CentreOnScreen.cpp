/*
 * Places a window by halving the room its frame leaves: 800 wide on an area of 1920, it starts 560
 * in.
 */
#include "app/window/CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget &window) {
    QScreen *where = window.screen();
    if (where == nullptr)
        return;
    const QRect area = where->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}
