#pragma once

#include "app/dialogs/Dialogs.h"

#include <QString>

// Tells of what could not be saved. While the player is there, in a box, and a close whose save
// failed offers to close without saving. Once the session ends (a termination signal), as a line
// on stderr, and the window closes all the same: nobody is left to answer a box, and the program
// has to end.
class TSaveFailures {
  public:
    explicit TSaveFailures(TDialogs &dialogs) : dialogs_(dialogs) {}

    void SessionEnds() { sessionEnding_ = true; }
    bool SessionEnding() const { return sessionEnding_; }
    // Something went unsaved once the session was ending: the program's status has to say so.
    bool LostAtSessionEnd() const { return lostAtSessionEnd_; }

    // A close could not save the settings, for `reason`: true when the window closes all the same,
    // because the player chose so or because the session ended meanwhile.
    bool CloseWithoutSettings(const QString &reason);
    // Something else could not be saved; `text` says what and why.
    void Tell(const QString &text);

  private:
    void WriteLine(QString text);

    TDialogs &dialogs_;
    bool sessionEnding_ = false;
    bool lostAtSessionEnd_ = false;
};
