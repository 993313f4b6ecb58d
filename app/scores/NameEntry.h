#pragma once

#include "scores/CodePage.h"
#include "scores/ScoreName.h"

#include <QString>

// The entry's name in the language the game is shown in, which picks the code page of the score
// file's bytes as the original's system would.

// The page of the language shown.
TCodePage ShownCodePage();
// What the query proposes: the language's word for "Player" when the score file holds it whole,
// "Player" otherwise.
QString ProposedName();
// What the player typed, as the entry's name: at most the 7 bytes the query speaks of.
TEntryName EntryName(const QString &typed);
