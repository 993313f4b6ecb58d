#pragma once

#include <QString>

// The title of the window and of every message box.
inline QString AppTitle() {
    return QStringLiteral("Dravex Brikon");
}
