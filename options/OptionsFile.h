#pragma once

#include "options/Options.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The options file: lines of "name = value", "#" starting a comment. Each line stands alone, so a
// line that cannot be read costs only its own setting.
struct TOptionsRead {
    TOptions Options;
    // Empty when the whole file was understood; else one line for the player.
    QString Problem;
};

// Larger files are not read at all.
inline constexpr qsizetype kMaxOptionsFileSize = 64 * 1024;

// Any bytes give options the game can use: what cannot be read keeps its default.
TOptionsRead ParseOptions(QByteArrayView bytes);
QByteArray FormatOptions(const TOptions &options);
// Whether the file keeps `key` as itself: written as the file writes it, it reads back the same.
bool KeyFitsOptionsFile(TKey key);

// $XDG_CONFIG_HOME/dravex-brikon/options (~/.config when that is unset).
QString OptionsFilePath();
// A missing file gives the defaults and no problem.
TOptionsRead ReadOptionsFile(const QString &fileName);
// Writes the whole file anew, or throws Exception and leaves the old one as it was.
void SaveOptionsFile(const QString &fileName, const TOptions &options);
