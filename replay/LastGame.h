#pragma once

#include "game/rules/PlayLog.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayRecorder.h"

#include <QString>

// The last finished game, in the ten or not, kept as a replay in a file beside the table's
// replays and apart from them ("Brikon.dat" keeps "Brikon.dat.last.dbr"); each finished game
// replaces it. As the control's play log it passes every event on to `recorder` and, once the
// recorder has the finished game, writes it; a game too long to keep leaves the one before.
class TLastGame : public TPlayLog {
  public:
    TLastGame(const QString &scoreFile, TReplayRecorder &recorder);

    QString File() const { return file_; }
    bool Exists() const;
    // Replaces the kept game; false when it could not be written.
    bool Keep(const TReplay &replay) const;
    TReplayRead Read() const;

    void Started(const TPlayStart &start) override { recorder_.Started(start); }
    void Acted(const TPlayEvent &event) override { recorder_.Acted(event); }
    void Ended(int score, int lines) override;

  private:
    QString file_;
    TReplayRecorder &recorder_;
};
