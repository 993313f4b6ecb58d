#pragma once

#include "options/Options.h"

#include <QString>

#include <optional>
#include <vector>

struct TReplay;

// How an entry of the listing stands with its replay.
struct TListedReplay {
    QString Mark;     // "verified", or why not
    bool Watchable;   // it has a replay that can be watched
};

// The window's modal boxes, behind an interface so that tests can answer them.
class TDialogs {
  public:
    virtual ~TDialogs() = default;

    // A message box titled with the application's title, with one OK button. TABs in the text
    // line up as columns.
    virtual void ShowMessage(const QString &text) = 0;
    // A one-line text query with OK and Cancel; the field holds `proposed`, all of it selected, and
    // takes up to 255 characters. Empty when the player cancels or closes it.
    virtual std::optional<QString> InputQuery(const QString &caption, const QString &prompt,
                                              const QString &proposed) = 0;
    // The listing: `text` exactly as for ShowMessage, with each entry's mark beside it and a
    // way to watch its replay. Returns the entry (0-based) chosen to watch, if any.
    virtual std::optional<int> ShowListing(const QString &text,
                                           const std::vector<TListedReplay> &entries) {
        (void)entries;
        ShowMessage(text);
        return std::nullopt;
    }
    // The Controls dialog over `current`: the options chosen, none when the player cancels.
    virtual std::optional<TOptions> EditControls(const TOptions &current) {
        (void)current;
        return std::nullopt;
    }
    // A file to write, chosen by the player: `proposed` is the name offered, `filter` the kinds
    // of file listed. A name typed without a suffix gets `suffix` (without its dot) before the
    // player is asked whether an existing file of that name may be replaced, so the name returned
    // is the one to write, as it is. Empty when the player cancels.
    virtual std::optional<QString> SaveFileName(const QString &caption, const QString &proposed,
                                                const QString &filter, const QString &suffix) {
        (void)caption, (void)proposed, (void)filter, (void)suffix;
        return std::nullopt;
    }
    // Shows a recorded game until the player ends it.
    virtual void Watch(const TReplay &replay) { (void)replay; }
    // Why a close could not save, with a way out: true when the player chooses to close without
    // saving, false to keep the window open.
    virtual bool AskCloseWithoutSaving(const QString &reason) {
        ShowMessage(reason);
        return false;
    }
    // What the player has typed so far in the text query open now; empty when none is open.
    virtual std::optional<QString> OpenQueryText() const { return std::nullopt; }
    // Closes every box still open, as Cancel does.
    virtual void CloseAll() {}
};
