#pragma once

#include "app/dialogs/Dialogs.h"

#include <QInputDialog>
#include <QPointer>
#include <QWidget>

// The boxes as the player sees them: QMessageBox and QInputDialog.
class TQtDialogs : public TDialogs {
  public:
    static constexpr int kMaxQueryLength = 255;

    // The boxes are centred over `window` while it shows, otherwise on the screen.
    explicit TQtDialogs(QWidget *window = nullptr) : window_(window) {}

    void ShowMessage(const QString &text) override;
    std::optional<QString> InputQuery(const QString &caption, const QString &prompt,
                                      const QString &proposed) override;
    std::optional<int> ShowListing(const QString &text,
                                   const std::vector<TListedReplay> &entries) override;
    void Watch(const TReplay &replay) override;
    std::optional<TOptions> EditControls(const TOptions &current) override;
    std::optional<QString> SaveFileName(const QString &caption, const QString &proposed,
                                        const QString &filter, const QString &suffix) override;
    bool AskCloseWithoutSaving(const QString &reason) override;
    std::optional<QString> OpenQueryText() const override;
    void CloseAll() override;

  private:
    QWidget *Parent() const;

    QPointer<QWidget> window_;
    QPointer<QInputDialog> query_; // the name query while it is open
};
