#include "app/scores/HighScoreEntry.h"

#include "app/dialogs/Dialogs.h"
#include "app/dialogs/FailedSave.h"
#include "app/dialogs/SaveFailures.h"
#include "app/scores/NameEntry.h"
#include "game/control/DravexBrikon.h"
#include "replay/LastGame.h"
#include "replay/ReplayName.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayStore.h"
#include "scores/GameScores.h"
#include "scores/SharedScoreFile.h"

#include <QCoreApplication>

#include <utility>

THighScoreEntry::THighScoreEntry(TFiles files, TDialogs &dialogs, TSaveFailures &failures)
    : files_(files), dialogs_(dialogs), failures_(failures) {}

bool THighScoreEntry::GameOver(const TDravexBrikon *control) {
    if (control == nullptr)
        return false;
    const int score = control->GameScore();
    files_.ScoreFile.Refresh(); // another copy of the game may have saved better scores meanwhile
    if (!files_.Scores.IsHighScore(score))
        return false;
    queriedScore_ = score;
    // Translated under the window's name, as when the window asked itself.
    std::optional<QString> entered = dialogs_.InputQuery(
        QCoreApplication::translate("TGameForm", "Game Over!"),
        QCoreApplication::translate("TGameForm", "Enter your name (7 chars):"), ProposedName());
    if (!std::exchange(queriedScore_, std::nullopt))
        return false; // the window closed meanwhile and kept the entry
    return entered && Add(*entered, score, *control);
}

bool THighScoreEntry::Add(const QString &typed, int score, const TDravexBrikon &control) {
    try {
        const TEntryName name = EntryName(typed);
        files_.ScoreFile.Add(name, score,
                             [this, &name, &control](const TGameScores &table, int at) {
                                 KeepReplay(table, at, name.Exact, control);
                             });
        return true;
    } catch (const std::exception &error) {
        failures_.Tell(ScoresNotSavedEntryKept(files_.ScoreFileName, error));
        return false;
    }
}

void THighScoreEntry::KeepReplay(const TGameScores &table, int position, const QString &name,
                                 const TDravexBrikon &control) {
    std::optional<TReplay> replay = files_.Recorder.Finished();
    if (!replay || replay->Score != control.GameScore())
        return; // not the game that ended: the entry simply has no replay
    replay->Name = ReplayNameField(name);
    try {
        TReplayStore(files_.ScoreFileName).Keep(table, position, *replay);
        // The last game, kept at its end, now has its entry's name as typed, like the table's
        // replay: the table's bytes may only stand in for it.
        files_.LastGame.Keep(*replay);
    } catch (...) {
        // A replay that cannot be kept never costs the entry.
    }
}

// Saved with the other unsaved entries right after the settings, in one attempt.
void THighScoreEntry::KeepQueriedEntry() {
    if (!queriedScore_)
        return;
    const int score = *std::exchange(queriedScore_, std::nullopt);
    files_.ScoreFile.Keep(EntryName(dialogs_.OpenQueryText().value_or(ProposedName())), score);
}

void THighScoreEntry::SaveUnsaved() {
    try {
        files_.ScoreFile.SaveUnsaved();
    } catch (const std::exception &error) {
        failures_.Tell(ScoresNotSavedEntriesLost(files_.ScoreFileName, error));
    }
}
