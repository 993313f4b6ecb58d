#pragma once

#include <QStringList>

// The stored font is "Tahoma", which Linux desktops rarely carry; its fallback, DejaVu Sans, is
// so much wider that the panel label and the score run into the board. Debian's fonts-wine
// ships a free Tahoma outside fontconfig's path.
QStringList TahomaFaceFiles();

// Adds the face files that exist to the application's font database, so their families resolve
// by name. Needs a QGuiApplication. Returns how many were added; missing files are skipped.
int RegisterFontFaces(const QStringList &files = TahomaFaceFiles());

// The face that fontconfig gives `family` for Latin text, whatever the locale's language; the
// family itself when fontconfig knows nothing better. Reads fontconfig's list of faces: call it
// once, not per paint. Under Japanese or Chinese a generic name
// such as "Sans Serif" means a CJK face, whose taller lines would make every widget taller than
// it is in other languages.
QString LatinFace(const QString &family);
