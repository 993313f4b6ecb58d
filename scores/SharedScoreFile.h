#pragma once

#include "scores/GameScore.h"
#include "scores/GameScores.h"
#include "scores/ScoreNames.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>

// The score file as copies of the game started in one folder share it. Every change reads the
// file again and saves it under a lock file beside it (the file's name with ".lock"), so an entry
// that another copy saved meanwhile is kept; the save replaces the file whole, so reading alone
// takes no lock. An entry whose save failed stays in the table and is
// merged into every later read until a save gets it onto disk.
//
// When the lock cannot be had within its wait (a copy hung while holding it, a folder where no
// lock file can be made, or a pipe or anything else not a regular file under its name, which is
// never read and so never waited on), the file is read, merged and saved all the same: losing
// the player's entry for certain is worse than the slim chance of racing another copy's save.
//
// Each save also writes the names file (ScoreNames.h), so the names stay as their players typed
// them whatever the score file's bytes can hold.
class TSharedScoreFile {
  public:
    struct TLockTimes {
        // The lock is held for one read and one write of a small file, so a wait of 2 s only
        // runs out on a copy that hangs; 10 s old counts as stale even if that copy still runs.
        // A lock left by a copy that died is taken at once.
        std::chrono::milliseconds wait{2000};
        std::chrono::milliseconds stale{10000};
    };

    TSharedScoreFile(TGameScores &table, QString fileName, TLockTimes times);
    TSharedScoreFile(TGameScores &table, QString fileName)
        : TSharedScoreFile(table, std::move(fileName), TLockTimes{}) {}

    // The table becomes the file as it now is, plus the entries not yet on disk. A missing file
    // counts as empty; one that cannot be read leaves the table as it was.
    void Refresh();
    // Refresh, the entry added, the table saved, all under one lock. Returns Add's position, or
    // -1 when the entry no longer qualifies. A failed save throws Exception; the entry stays in
    // the table, not yet on disk. `saved`, when given, runs after a good save, still under the
    // lock, with the table and the entry's position (what is kept beside the file).
    int Add(const TEntryName &name, int score,
            const std::function<void(const TGameScores &, int)> &saved = {});
    // The entry joins the table as one not yet on disk, without touching the file; SaveUnsaved
    // saves it.
    void Keep(const TEntryName &name, int score);
    // True when the table holds an entry that is not yet on disk.
    bool HasUnsaved() const { return !unsaved_.empty(); }
    // When there are entries not yet on disk: Refresh and save under one lock, throwing when the
    // save fails. Otherwise nothing.
    void SaveUnsaved();

    // For each entry of the table, its name as typed where that is known (the names file, or an
    // entry not yet on disk), otherwise its bytes read in `page`.
    std::vector<QString> ShownNames(const TCodePage &page) const;

  private:
    void ReadAgain();
    void Save();

    TGameScores &table_;
    QString fileName_;
    TLockTimes times_;
    std::vector<TNamedScore> unsaved_;
};
