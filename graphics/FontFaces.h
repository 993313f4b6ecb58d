#pragma once

#include <QStringList>

// The stored font is "Tahoma", which Linux desktops rarely carry; its fallback, DejaVu Sans, is
// so much wider that the panel label and the score run into the board. Debian's fonts-wine
// ships a free Tahoma outside fontconfig's path.
QStringList TahomaFaceFiles();

// Adds the face files that exist to the application's font database, so their families resolve
// by name. Needs a QGuiApplication. Returns how many were added; missing files are skipped.
int RegisterFontFaces(const QStringList &files = TahomaFaceFiles());
