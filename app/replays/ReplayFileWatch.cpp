/*
 * Reads a replay and passes it to `watch` by reference; it lives only for that call, so `watch`
 * must copy what it keeps.
 */
#include "app/replays/ReplayFileWatch.h"

#include "app/dialogs/Dialogs.h"
#include "replay/Replay.h"
#include "replay/ReplayStore.h"

void WatchReplayFile(const QString &file, TDialogs &dialogs,
                     const std::function<void(const TReplay &)> &watch) {
    const TReplayRead read = ReadReplayFile(file);
    if (!read.Replay) {
        dialogs.ShowMessage(read.Error);
        return;
    }
    watch(*read.Replay);
}
