#pragma once

// The settings file that costs the most at start-up while the bounds still let it through: a
// window that can come to exactly kMaxFileSize bytes when written back, kMaxComponents
// components, the game control at its largest board and blocks before any other of its
// properties (each of which repaints it), the control's texts as long as the room left allows,
// and all the components beyond the game's own marked radio items of one submenu. Shared by the
// tests and the start-up benchmark.

#include "app/settings/StreamValue.h"

#include <QByteArray>
#include <QByteArrayView>

// One property as the stream writes it: its path, then its value.
QByteArray Entry(QByteArrayView path, const TStreamValue &value);

// Needs a QApplication; builds a window, so the working directory must hold no settings file.
// `over` characters more in the window's caption take it that many bytes past the bound.
QByteArray LargestSettingsFile(int over = 0);

// The file with `count` more components: unnamed menu items of no properties, in the Speed
// submenu.
QByteArray WithPlainItems(const QByteArray &file, int count);
