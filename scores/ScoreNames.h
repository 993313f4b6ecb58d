#pragma once

#include "scores/GameScores.h"
#include "scores/ScoreName.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// The names file: the names as their players typed them, for the entries whose score file bytes
// only stand in for them. It lives in the folder beside the score file ("Brikon.dat" keeps
// "Brikon.dat.replays/names") and is written right after the score file, under its lock. One
// line per entry, in the table's order: score (decimal), TAB, the score file's bytes of the
// name (hex, as they may hold anything), TAB, the name (UTF-8), LF. Entries are matched to
// lines as replays are: by score and bytes, the first line not yet taken.

// The folder beside the score file that keeps what belongs to its entries.
QString EntryFolderOf(const QString &scoreFile);

struct TNamedScore {
    int Score = 0;
    TEntryName Name;
};

// The lines of a names file that are whole, from its first 64 KiB and at most 64 of them; a
// damaged or hostile file gives fewer or none.
std::vector<TNamedScore> ParseScoreNames(QByteArrayView bytes);
// The names file beside `scoreFile`, parsed; none when it is missing or not a regular file.
std::vector<TNamedScore> ReadScoreNames(const QString &scoreFile);
// For each entry of `table`, its exact name from `known` (taken in order, each line once), or
// nothing.
std::vector<std::optional<QString>> MatchScoreNames(const TGameScores &table,
                                                    const std::vector<TNamedScore> &known);
// The names file for `table` with the exact names of `known`; entries without one are left
// out. False when it could not be written (the old one stays).
bool WriteScoreNames(const QString &scoreFile, const TGameScores &table,
                     const std::vector<TNamedScore> &known);
