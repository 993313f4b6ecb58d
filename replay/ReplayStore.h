#pragma once

#include "replay/Replay.h"
#include "replay/ReplayFormat.h"
#include "scores/GameScores.h"

#include <QString>

#include <optional>
#include <vector>

// The replays of the table's entries, in a folder beside the score file ("Brikon.dat" keeps
// "Brikon.dat.replays/"): one file per replay, named by its game id, and "order", which lists
// the game id, score and name of each entry that has one, in the table's order. Each replay is
// a file of its own so that one damaged file costs only its entry, and so that a replay can be
// sent and opened alone. The score file keeps its format: an entry is matched to its replay by
// name and score, the first unused line of "order" in order, so entries that share a name and
// score keep theirs, and entries written by a copy that keeps no replays simply have none.
class TReplayStore {
  public:
    explicit TReplayStore(const QString &scoreFile);

    QString Folder() const { return folder_; }
    // Call under the score file's lock, right after the table was saved with a new entry at
    // `position`: keeps `replay` (scored as that entry, and named by the caller as the player
    // typed it, which the table's bytes may only stand in for) for it, and removes the
    // replays of entries that left the table. Nothing here throws; what cannot be written
    // leaves the entry without a replay, and the replays named before stay. True when all was
    // written.
    bool Keep(const TGameScores &table, int position, TReplay replay) const;
    // For each entry of the table, the file of its replay, or an empty text.
    std::vector<QString> Files(const TGameScores &table) const;

  private:
    struct TLine {
        std::uint64_t Id;
        int Score;
        QByteArray Name;
    };
    std::vector<TLine> ReadOrder() const;
    std::vector<std::optional<std::uint64_t>> MatchIds(const TGameScores &table, int skip) const;
    QString FileOf(std::uint64_t id) const;

    QString folder_;
};

// Reads a replay file, bounded in size; refused with a message like DecodeReplay.
TReplayRead ReadReplayFile(const QString &file);
// Writes a replay file whole (a temporary, renamed once complete); false when it could not.
bool WriteReplayFile(const QString &file, const TReplay &replay);
