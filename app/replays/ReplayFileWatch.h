#pragma once

#include <QString>

#include <functional>

class TDialogs;
struct TReplay;

// A replay file opened with the program: its game goes to `watch`; a file that is no replay is
// told in a message.
void WatchReplayFile(const QString &file, TDialogs &dialogs,
                     const std::function<void(const TReplay &)> &watch);
