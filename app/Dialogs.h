#pragma once

#include <QString>

#include <optional>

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
