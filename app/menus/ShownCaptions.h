#pragma once

#include <QString>

// The menu's and the actions' captions as the player sees them. The settings file keeps the
// original's English captions whatever the language; a stored caption that is one of the
// original's is shown in the player's language, with its menu accelerator, and any other as it
// stands.
QString ShownCaption(const QString &stored);
