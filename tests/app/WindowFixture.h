#pragma once

// The real window, offscreen, in a temporary working directory of its own, with its boxes
// answered by the test.

#include "app/dialogs/Dialogs.h"
#include "app/window/GameForm.h"
#include "replay/Replay.h"

#include <QAction>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The window's two files, by the short names the tests use.
inline const QString &kRes = TGameForm::kSettingsFile;
inline const QString &kScores = TGameForm::kScoreFile;

// What the window showed and asked, and the answers it gets to its name queries.
struct TDialogLog {
    QStringList messages;
    QStringList queries;                              // "caption|prompt|proposed"
    std::deque<std::optional<QString>> answers;       // none left: the query is cancelled
    std::vector<std::vector<TListedReplay>> listings; // the marks shown beside each listing
    std::optional<int> watchChoice;                   // the entry picked to watch, if any
    std::vector<TReplay> watched;
    // Answers the Controls dialog; none cancels it.
    std::function<std::optional<TOptions>(const TOptions &)> editControls;
    // Runs while a name query is open, with `typing` as the text typed so far; the query is then
    // cancelled, as a closing window cancels it.
    std::function<void()> whileQueryOpen;
    QString typing;
    // The answers to a failed save at a close, also logged as messages: true closes without
    // saving; none left keeps the window open.
    std::deque<bool> closeChoices;
    // The files chosen in save dialogs, in turn; none left: the dialog is cancelled.
    std::deque<std::optional<QString>> saveNames;
    // Runs while the box of a failed save is open, before its answer.
    std::function<void()> whileCloseBoxOpen;
    bool closedAll = false; // every box was told to close, as at the end of a session
};

class TFakeDialogs : public TDialogs {
  public:
    explicit TFakeDialogs(std::shared_ptr<TDialogLog> log) : log_(std::move(log)) {}

    void ShowMessage(const QString &text) override { log_->messages.append(text); }
    std::optional<QString> InputQuery(const QString &caption, const QString &prompt,
                                      const QString &proposed) override;
    std::optional<int> ShowListing(const QString &text,
                                   const std::vector<TListedReplay> &entries) override {
        log_->messages.append(text);
        log_->listings.push_back(entries);
        return log_->watchChoice;
    }
    void Watch(const TReplay &replay) override { log_->watched.push_back(replay); }
    std::optional<TOptions> EditControls(const TOptions &current) override {
        return log_->editControls ? log_->editControls(current) : std::nullopt;
    }
    std::optional<QString> SaveFileName(const QString &caption, const QString &proposed,
                                        const QString &filter, const QString &suffix) override;
    bool AskCloseWithoutSaving(const QString &reason) override;
    std::optional<QString> OpenQueryText() const override;
    void CloseAll() override { log_->closedAll = true; }

  private:
    std::shared_ptr<TDialogLog> log_;
    bool queryOpen_ = false;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window as the program does and shows it, unless creating it closed it. Its
    // pads watch `padDevices`.
    std::unique_ptr<TGameForm> Open(const QString &padDevices = TPadDevices::kSystemFolder);
    // Closes the window (as the close button does) and opens a new one.
    void Restart();

    // The Qt action of a menu path such as "Settings/Speed/0.25", as the menu bar shows it.
    QAction *MenuAction(const QString &path) const;
    void Click(const QString &path) const;
    // Lets the application become idle, so that the actions update.
    static void Idle();

    static QByteArray ReadFile(const QString &name);
    static void WriteFile(const QString &name, const QByteArray &bytes);

    std::shared_ptr<TDialogLog> log = std::make_shared<TDialogLog>();
    std::unique_ptr<TGameForm> form;

  private:
    QTemporaryDir dir_;
    QString previousDir_;
    QByteArray previousConfig_;
};
