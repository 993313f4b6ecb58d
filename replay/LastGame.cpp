/*
 * Hands a game's events to the recorder and, when it ends, writes the finished replay to one file
 * named after the score file.
 */
#include "replay/LastGame.h"

#include "replay/ReplayStore.h"

#include <QFileInfo>

TLastGame::TLastGame(const QString &scoreFile, TReplayRecorder &recorder)
    : file_(scoreFile + QStringLiteral(".last.dbr")), recorder_(recorder) {}

bool TLastGame::Exists() const {
    return QFileInfo(file_).isFile();
}

bool TLastGame::Keep(const TReplay &replay) const {
    return WriteReplayFile(file_, replay);
}

TReplayRead TLastGame::Read() const {
    return ReadReplayFile(file_);
}

void TLastGame::Ended(int score, int lines) {
    // The recorder must hear of the end before it is asked for the finished game.
    recorder_.Ended(score, lines);
    if (const std::optional<TReplay> replay = recorder_.Finished())
        Keep(*replay); // a game that cannot be kept costs nothing else
}
