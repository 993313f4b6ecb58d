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
// The file `old` with `options` set: a line naming a setting whose value changed is rewritten in
// its place, settings no line names are added at the end, and every other line (a comment, one
// of a newer version) stays as it was. A file past the size bound is written anew.
QByteArray UpdateOptions(QByteArrayView old, const TOptions &options);
// Whether the file keeps `key` as itself: written as the file writes it, it reads back the same.
bool KeyFitsOptionsFile(TKey key);

// $XDG_CONFIG_HOME/dravex-brikon/options (~/.config when that is unset).
QString OptionsFilePath();
// A missing file gives the defaults and no problem.
TOptionsRead ReadOptionsFile(const QString &fileName);
// Writes the file with `options` set (see UpdateOptions), or throws Exception and leaves the
// old one as it was.
void SaveOptionsFile(const QString &fileName, const TOptions &options);
