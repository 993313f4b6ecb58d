#include "app/dialogs/AboutText.h"

#include <QCoreApplication>

// Translated under the window's name, as when the window said it itself.
QString AboutText() {
    const auto translated = [](const char *source) {
        return QCoreApplication::translate("TGameForm", source);
    };
    return QStringLiteral("Dravex Brikon 3.1\r\n") +
           //: The About box: where the game lives.
           translated(QT_TRANSLATE_NOOP("TGameForm",
                                        "Source, notes and updates: the game's own repository")) +
           QStringLiteral("\r\n\r\n") +
           //: The About box: the makers and the year.
           translated(QT_TRANSLATE_NOOP("TGameForm", "Made by the Dravex Brikon team, 2026"));
}
