#pragma once

#include "options/KeyBindings.h"

#include <QCoreApplication>
#include <QString>

// The Controls dialog's words, in the player's language.
class TControlTexts {
    Q_DECLARE_TR_FUNCTIONS(TControlTexts)

  public:
    static QString CommandName(TCommand command);
    static QString PadButtonName(int button);
};

// A key as the player's desktop names it; "(none)" for 0.
QString KeyName(TKey key);
