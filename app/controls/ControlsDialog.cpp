/*
 * Builds a grid with a row per command and sends each choice to edit_, which makes or refuses it.
 * Tell then shows the refusal, if there is one, and redraws the keys and pad boxes from the table,
 * so the widgets do not keep a refused choice. The repeat settings skip edit_: they stay in their
 * widgets until Options gathers everything into a copy of the options given at the start.
 */
#include "app/controls/ControlsDialog.h"

#include "app/controls/ControlTexts.h"
#include "app/controls/KeyButton.h"
#include "app/controls/WindowKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The window's own keys are collected once, from the bindings passed in; later edits and Restore
// do not refresh them.
TControlsDialog::TControlsDialog(const TOptions &options, QWidget *parent)
    : QDialog(parent), options_(options),
      edit_(options.Bindings,
            KeysTheWindowTakes(parent != nullptr ? parent->window() : nullptr, options.Bindings)),
      message_(new QLabel(this)),
      restore_(new QPushButton(TControlTexts::tr("Original keys"), this)),
      ownRepeat_(new QCheckBox(TControlTexts::tr("The game repeats a held move itself"), this)),
      delay_(new QSpinBox(this)), rate_(new QSpinBox(this)) {
    setWindowTitle(TControlTexts::tr("Controls"));
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(TControlTexts::tr("Key"), this), 0, 1);
    grid->addWidget(new QLabel(TControlTexts::tr("Other key"), this), 0, 2);
    grid->addWidget(new QLabel(TControlTexts::tr("Pad button"), this), 0, 3);
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const auto command = static_cast<TCommand>(i);
        // Row 0 holds the headings, so command 0 sits in row 1; likewise slot 0 goes in column 1,
        // after the name.
        const int row = static_cast<int>(i) + 1;
        auto *name = new QLabel(TControlTexts::CommandName(command), this);
        grid->addWidget(name, row, 0);
        for (int slot = 0; slot < 2; ++slot) {
            auto *button = new TKeyButton(this);
            // Command and slot are captured by value, because the loop variables are gone when the
            // player presses a key.
            button->OnChosen = [this, command, slot](TKey key) {
                Tell(edit_.SetKey(command, slot, key));
            };
            button->OnCleared = [this, command, slot] { Tell(edit_.ClearKey(command, slot)); };
            keys_[i][static_cast<std::size_t>(slot)] = button;
            grid->addWidget(button, row, slot + 1);
        }
        name->setBuddy(keys_[i][0]);
        auto *pad = new QComboBox(this);
        // The button number travels as item data, since "(none)" comes first and shifts the rest:
        // button 0 is at index 1.
        pad->addItem(TControlTexts::PadButtonName(kNoButton), kNoButton);
        for (int button = 0; button < kPadButtonCount; ++button)
            pad->addItem(TControlTexts::PadButtonName(button), button);
        // activated comes only from the player's choice, not from setCurrentIndex, so the redraw
        // in ShowBindings does not call back into SetButton.
        connect(pad, &QComboBox::activated, this, [this, command, pad](int index) {
            Tell(edit_.SetButton(command, pad->itemData(index).toInt()));
        });
        pads_[i] = pad;
        grid->addWidget(pad, row, 3);
    }
    message_->setWordWrap(true);
    connect(restore_, &QPushButton::clicked, this, [this] {
        edit_.Restore();
        // An empty refusal clears any old message and shows the restored keys.
        Tell({});
    });

    // The range is set before the value: a spin box starts at 0 to 99 and clamps, so a delay of
    // 150 set first would become 99.
    delay_->setRange(TKeyRepeat::kMinDelayMs, TKeyRepeat::kMaxDelayMs);
    delay_->setSingleStep(10);
    delay_->setSuffix(TControlTexts::tr(" ms"));
    delay_->setValue(options.Repeat.DelayMs);
    rate_->setRange(TKeyRepeat::kMinRate, TKeyRepeat::kMaxRate);
    rate_->setSuffix(TControlTexts::tr(" moves a second"));
    rate_->setValue(options.Repeat.Rate);
    ownRepeat_->setChecked(options.Repeat.Own);
    auto *timing = new QFormLayout;
    timing->addRow(TControlTexts::tr("Delay:"), delay_);
    timing->addRow(TControlTexts::tr("Rate:"), rate_);
    auto showTiming = [this] {
        delay_->setEnabled(ownRepeat_->isChecked());
        rate_->setEnabled(ownRepeat_->isChecked());
    };
    connect(ownRepeat_, &QCheckBox::toggled, this, showTiming);
    // The box was checked before toggled was connected, so the first state has to be applied by
    // hand.
    showTiming();
    auto *repeat = new QGroupBox(TControlTexts::tr("Held left and right"), this);
    auto *repeatLayout = new QVBoxLayout(repeat);
    repeatLayout->addWidget(ownRepeat_);
    repeatLayout->addLayout(timing);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // ResetRole neither accepts nor rejects, so restoring the keys leaves the dialog open.
    buttons->addButton(restore_, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *hint = new QLabel(TControlTexts::tr("Enter or Space on a key waits for the new key "
                                              "(Escape keeps the old one); Delete clears it."),
                            this);
    hint->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(grid);
    layout->addWidget(message_);
    layout->addWidget(repeat);
    layout->addWidget(buttons);
    // Fills in keys and pad boxes, so it has to come after the loop that creates them.
    ShowBindings();
    keys_[0][0]->setFocus();
}

// Redraws after a refusal too: a combo box already shows the refused button and has to go back to
// the bound one.
void TControlsDialog::Tell(const QString &refusal) {
    message_->setText(refusal);
    ShowBindings();
}

void TControlsDialog::ShowBindings() {
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const TBinding &binding = edit_.Bindings().Of(static_cast<TCommand>(i));
        for (std::size_t slot = 0; slot < 2; ++slot)
            keys_[i][slot]->SetKey(binding.Keys[slot]);
        // Looks up the index by button number; a number that is not in the list gives -1, which
        // leaves the box with nothing selected.
        pads_[i]->setCurrentIndex(pads_[i]->findData(binding.PadButton));
    }
}

// Starts from the options passed in, so settings this dialog does not edit come back unchanged. It
// reads the widgets as they are now, whether or not OK was pressed.
TOptions TControlsDialog::Options() const {
    TOptions options = options_;
    options.Bindings = edit_.Bindings();
    options.Repeat.Own = ownRepeat_->isChecked();
    options.Repeat.DelayMs = delay_->value();
    options.Repeat.Rate = rate_->value();
    return options;
}

TKeyButton *TControlsDialog::KeyButton(TCommand command, int slot) const {
    // keys_ was filled by casting the index to a command, so IndexOf has to be the reverse of that
    // cast. The slot is 0 or 1.
    return keys_[IndexOf(command)][static_cast<std::size_t>(slot)];
}

QComboBox *TControlsDialog::PadBox(TCommand command) const {
    return pads_[IndexOf(command)];
}
