#pragma once

#include "app/controls/BindingEdit.h"
#include "options/Options.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TKeyButton;

// Settings > Controls: two keys and a pad button for every command, and how a held move
// repeats. Whatever the player does here, the bindings stay usable (see TBindingEdit).
class TControlsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TControlsDialog(const TOptions &options, QWidget *parent = nullptr);

    // The options as the dialog holds them now.
    TOptions Options() const;

    // The widgets, for tests that work the dialog as a player does.
    TKeyButton *KeyButton(TCommand command, int slot) const;
    QComboBox *PadBox(TCommand command) const;
    QLabel *Message() const { return message_; }
    QPushButton *RestoreButton() const { return restore_; }
    QCheckBox *OwnRepeat() const { return ownRepeat_; }
    QSpinBox *Delay() const { return delay_; }
    QSpinBox *Rate() const { return rate_; }

  private:
    void ShowBindings();
    void Tell(const QString &refusal);

    TOptions options_;
    TBindingEdit edit_;
    std::array<std::array<TKeyButton *, 2>, kCommandCount> keys_{};
    std::array<QComboBox *, kCommandCount> pads_{};
    QLabel *message_;
    QPushButton *restore_;
    QCheckBox *ownRepeat_;
    QSpinBox *delay_;
    QSpinBox *rate_;
};
