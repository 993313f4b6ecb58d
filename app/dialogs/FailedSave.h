#pragma once

#include <QString>

#include <exception>

// What the player reads when a save fails: why, in the error's own words (ours are already in the
// player's language), and what became of what was not saved.

QString MessageOf(const std::exception &error);

// The score file could not take a new entry, which stays in memory for the next try.
QString ScoresNotSavedEntryKept(const QString &file, const std::exception &error);
// The score file could not take the entries that were waiting: they are lost.
QString ScoresNotSavedEntriesLost(const QString &file, const std::exception &error);
// The options file could not be written; the options are used all the same.
QString OptionsNotSaved(const std::exception &error);
