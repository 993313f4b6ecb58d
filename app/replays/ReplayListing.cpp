/*
 * Shows the score listing with a mark on each entry that tells whether its replay bears out the
 * score, then plays the replay the player chooses. The loop adds one element to both marks and
 * replays for each file, so a row number from the dialog also finds its replay. A replay that was
 * read can be watched even when its mark says unverified.
 */
#include "app/replays/ReplayListing.h"

#include "app/dialogs/Dialogs.h"
#include "app/scores/ListingText.h"
#include "app/scores/NameEntry.h"
#include "replay/Replay.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayName.h"
#include "replay/ReplayStore.h"
#include "scores/GameScores.h"
#include "scores/SharedScoreFile.h"

#include <QCoreApplication>

#include <optional>
#include <vector>

namespace {

// The marks keep the translations they had when the window made them.
QString Mark(const char *source) {
    // The context must stay the same as in the QT_TRANSLATE_NOOP calls, which only mark the texts
    // for translation; the lookup happens here.
    return QCoreApplication::translate("TGameForm", source);
}

} // namespace

void ShowCheckedListing(const TGameScores &scores, const TSharedScoreFile &scoreFile,
                        const QString &scoreFileName, TDialogs &dialogs,
                        const std::function<void(const TReplay &)> &watch) {
    std::vector<TListedReplay> marks;
    std::vector<std::optional<TReplay>> replays;
    const std::vector<QString> files = TReplayStore(scoreFileName).Files(scores);
    const std::vector<QString> names = scoreFile.ShownNames(ShownCodePage());
    // files, names and scores are matched by position, so index i must mean the same entry in all
    // three.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TGameScore entry = scores.GetItem(static_cast<int>(i));
        if (files[i].isEmpty()) {
            marks.push_back({Mark(QT_TRANSLATE_NOOP("TGameForm", "unverified: no replay")), false});
            replays.emplace_back();
            continue;
        }
        TReplayRead read = ReadReplayFile(files[i]);
        if (!read.Replay) {
            marks.push_back(
                {Mark(QT_TRANSLATE_NOOP("TGameForm", "unverified: %1")).arg(read.Error), false});
            replays.emplace_back();
            continue;
        }
        // Two things are checked: that the replay proves its own score, and that name and score
        // fit this entry. A verified replay that reaches 900 under an entry of 1200 is marked as
        // another entry's.
        const TReplayVerdict verdict = VerifyReplay(*read.Replay);
        // Replays before names were kept as typed hold the score file's bytes of the name.
        const bool ours =
            (ReplayNameText(read.Replay->Name) == names[i] || read.Replay->Name == entry.Name) &&
            verdict.Reached == entry.Score;
        // A replay that proves its own score may still be another entry's (an edited table).
        const QString why =
            !verdict.Verified() ? verdict.Error
            : ours              ? QString()
                   : Mark(QT_TRANSLATE_NOOP("TGameForm", "it is the replay of another entry"));
        // An empty `why` is what makes the mark read verified, so a failed verdict has to bring an
        // error text.
        marks.push_back({why.isEmpty()
                             ? Mark(QT_TRANSLATE_NOOP("TGameForm", "verified"))
                             : Mark(QT_TRANSLATE_NOOP("TGameForm", "unverified: %1")).arg(why),
                         true});
        // Moved only now, as the checks above still read the replay.
        replays.push_back(std::move(read.Replay));
    }
    // No choice, a row out of range and a row without a replay all end here with nothing played.
    const std::optional<int> chosen = dialogs.ShowListing(ListingText(scores, names), marks);
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(replays.size()) &&
        replays[static_cast<std::size_t>(*chosen)])
        watch(*replays[static_cast<std::size_t>(*chosen)]);
}
