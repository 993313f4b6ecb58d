#pragma once

#include <QString>

// A name for showing among other text: where it holds right-to-left letters or marks that turn
// text around, it is set between FIRST STRONG ISOLATE (U+2068) and POP DIRECTIONAL ISOLATE
// (U+2069), so its direction cannot reach past it (a score read backwards) nor decide the
// direction of the line it stands in. A name without them is returned as it is. For the screen
// only: no file ever holds the isolates.
QString IsolatedName(const QString &name);
