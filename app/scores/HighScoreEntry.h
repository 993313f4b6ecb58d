#pragma once

#include <QString>

#include <optional>

class TDialogs;
class TDravexBrikon;
class TGameScores;
class TLastGame;
class TReplayRecorder;
class TSaveFailures;
class TSharedScoreFile;

// A game's place among the best scores: at its end a high score asks for the player's name and
// is entered, with its replay kept beside the score file. An entry whose save fails stays in
// memory and is saved with the next one or at the close.
class THighScoreEntry {
  public:
    struct TFiles {
        TGameScores &Scores;
        TSharedScoreFile &ScoreFile;
        const QString &ScoreFileName;
        const TReplayRecorder &Recorder;
        const TLastGame &LastGame;
    };
    THighScoreEntry(TFiles files, TDialogs &dialogs, TSaveFailures &failures);

    // The game that `control` played has ended. True when its score was entered and saved, which
    // the listing then shows.
    bool GameOver(const TDravexBrikon *control);
    // A name query still open as the window closes: its score is kept under the text typed so
    // far, to be saved with the other unsaved entries.
    void KeepQueriedEntry();
    // Entries whose save after a game failed get one more try; a failure now is told as a loss.
    void SaveUnsaved();

  private:
    // Adds the entry and saves the score file; false, once told, when the save failed.
    bool Add(const QString &typed, int score, const TDravexBrikon &control);
    // The finished game's replay, kept for the entry at `position` (under the score file's lock).
    void KeepReplay(const TGameScores &table, int position, const QString &name,
                    const TDravexBrikon &control);

    TFiles files_;
    TDialogs &dialogs_;
    TSaveFailures &failures_;
    std::optional<int> queriedScore_; // the score whose name query is open
};
