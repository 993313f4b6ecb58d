#pragma once

#include <QByteArray>
#include <QString>

// The name to store for what the player typed or pasted: its control characters (below 32, and
// 127) dropped, then its first `maxLength` characters, as ScoreNameFromText stores them.
// Dropped rather than turned into spaces: what comes along with a pasted name is mostly a line
// end, and a space in its place would leave a name that looks the same but is not.
QByteArray ScoreNameFromEntry(const QString &typed, qsizetype maxLength);
