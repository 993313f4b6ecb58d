#pragma once

#include "scores/GameScore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

// The table of the best scores, highest first; among equal scores the earlier entry stands first.
// Entries come in only through Add, which keeps that order and the limit MaxRecords (10).
// Errors are thrown as Exception.
class TGameScores : public QObject {
    Q_OBJECT
    Q_PROPERTY(int MaxRecords READ MaxRecords WRITE SetMaxRecords)

  public:
    explicit TGameScores(QObject *owner = nullptr);

    int Count() const { return static_cast<int>(items_.size()); }
    // A copy of the entry at 0-based `position`; throws outside 0 .. Count() - 1.
    TGameScore GetItem(int position) const;

    int MaxRecords() const { return maxRecords_; }
    // Drops entries from the tail until Count() fits; a limit below 1 leaves the table empty.
    void SetMaxRecords(int value);

    // True when the table has room, or when `score` beats the last entry (a tie does not).
    bool IsHighScore(int score) const;
    // Inserts behind every entry with the same score and returns the position, pushing out the
    // last entry of a full table; -1 and no change when the score does not qualify.
    int Add(const QByteArray &name, int score);
    // Throws outside 0 .. Count() - 1.
    void Delete(int position);
    void Clear();

    // Replaces the table by the entries of a score file's bytes; never fails.
    void LoadFromBytes(QByteArrayView bytes);
    // One line per entry, best first: name, TAB, score in decimal, CR LF.
    QByteArray SaveToBytes() const;

    // Empties the table, then reads the file. A file that cannot be opened or read, or that is
    // not a regular file (never waited on, as a pipe would be), leaves the table empty and throws.
    void LoadFromFile(const QString &fileName);
    // Writes a temporary file and renames it over `fileName` only once it is complete, so a
    // failed save (thrown) leaves the previous file as it was. Throws, replacing nothing, when
    // what the name leads to is there but not a regular file.
    void SaveToFile(const QString &fileName) const;

  private:
    void CheckPosition(int position) const;

    QList<TGameScore> items_;
    int maxRecords_ = 10;
};
