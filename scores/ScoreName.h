#pragma once

#include "scores/CodePage.h"

#include <QByteArray>
#include <QString>

// An entry's name twice: the bytes the score file holds, as the original writes them in the
// player's code page, and the text the player typed, which those bytes may only stand in for
// (a character the page lacks is a '?' there).
struct TEntryName {
    QByteArray Stored;
    QString Exact;

    friend bool operator==(const TEntryName &, const TEntryName &) = default;
};

// The name to store for what the player typed or pasted: its control characters dropped, then as many of its characters as fit in `maxBytes` bytes of `page`. Counted in
// bytes as the original counts, so a double-byte page holds fewer characters, but a character
// is never cut in half. Dropped rather than turned into spaces: what comes along with a pasted
// name is mostly a line end, and a space in its place would leave a name that looks the same
// but is not.
TEntryName ScoreNameFromEntry(const QString &typed, const TCodePage &page, qsizetype maxBytes);
