// The window's part in replays: keeping the finished game's with its entry, checking and
// offering them in the listing, and watching one.
#include "app/window/GameForm.h"

#include "app/scores/GameTexts.h"
#include "app/scores/NameEntry.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayName.h"
#include "replay/ReplayStore.h"

void TGameForm::KeepReplay(const TGameScores &table, int position, const QString &name) {
    std::optional<TReplay> replay = recorder_.Finished();
    if (!replay || replay->Score != kt->GameScore())
        return; // not the game that ended: the entry simply has no replay
    replay->Name = ReplayNameField(name);
    try {
        TReplayStore(kScoreFile).Keep(table, position, *replay);
        TReplay named = *replay; // the last game, kept at its end, now has its entry's name
        named.Name = table.GetItem(position).Name;
        lastGame_.Keep(named);
    } catch (...) {
        // A replay that cannot be kept never costs the entry.
    }
}

void TGameForm::ShowListing() {
    std::vector<TListedReplay> marks;
    std::vector<std::optional<TReplay>> replays;
    const std::vector<QString> files = TReplayStore(kScoreFile).Files(scores_);
    const std::vector<QString> names = scoreFile_.ShownNames(ShownCodePage());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TGameScore entry = scores_.GetItem(static_cast<int>(i));
        if (files[i].isEmpty()) {
            marks.push_back({tr("unverified: no replay"), false});
            replays.emplace_back();
            continue;
        }
        TReplayRead read = ReadReplayFile(files[i]);
        if (!read.Replay) {
            marks.push_back({tr("unverified: %1").arg(read.Error), false});
            replays.emplace_back();
            continue;
        }
        const TReplayVerdict verdict = VerifyReplay(*read.Replay);
        // Replays before names were kept as typed hold the score file's bytes of the name.
        const bool ours = (ReplayNameText(read.Replay->Name) == names[i] ||
                           read.Replay->Name == entry.Name) &&
                          verdict.Reached == entry.Score;
        // A replay that proves its own score may still be another entry's (an edited table).
        const QString why = !verdict.Verified() ? verdict.Error
                            : ours              ? QString()
                                                : tr("it is the replay of another entry");
        marks.push_back({why.isEmpty() ? tr("verified") : tr("unverified: %1").arg(why), true});
        replays.push_back(std::move(read.Replay));
    }
    const std::optional<int> chosen = dialogs_->ShowListing(ListingText(scores_, names), marks);
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(replays.size()) &&
        replays[static_cast<std::size_t>(*chosen)])
        Watch(*replays[static_cast<std::size_t>(*chosen)]);
}

void TGameForm::Watch(const TReplay &replay) {
    if (kt != nullptr && kt->State() == gsRunning)
        kt->Pause(); // kept as it is: the player resumes it
    dialogs_->Watch(replay);
}

void TGameForm::WatchFile(const QString &file) {
    const TReplayRead read = ReadReplayFile(file);
    if (!read.Replay) {
        dialogs_->ShowMessage(read.Error);
        return;
    }
    Watch(*read.Replay);
}
