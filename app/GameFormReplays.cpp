// The window's part in replays: keeping the finished game's with its entry.
#include "app/GameForm.h"

#include "replay/ReplayStore.h"

void TGameForm::KeepReplay(const TGameScores &table, int position) {
    const std::optional<TReplay> replay = recorder_.Finished();
    if (!replay || replay->Score != kt->GameScore())
        return; // not the game that ended: the entry simply has no replay
    try {
        TReplayStore(kScoreFile).Keep(table, position, *replay);
    } catch (...) {
        // A replay that cannot be kept never costs the entry.
    }
}
