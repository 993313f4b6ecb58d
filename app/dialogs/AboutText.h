#pragma once

#include <QString>

// Four lines joined by CR LF: name and version, where the game lives, an empty line, the makers.
QString AboutText();
