// Settings > Controls in the real window: keys and pad buttons bound in the dialog act through
// the window; a key held elsewhere (by a command, the menu bar or a menu's shortcut) and a command
// left keyless are refused, naming the holder; a key the options file cannot keep is refused;
// Tab bound stays on the board; Original keys restores them. The options file: the original's
// settings file stays byte for byte what it was with every option set, and a hostile options file
// costs nothing.

#include "WindowFixture.h"
#include "tests/input/VirtualPad.h"

#include "app/window/ClientArea.h"
#include "app/window/Translations.h"
#include "app/controls/ControlsDialog.h"
#include "app/controls/KeyButton.h"
#include "app/menus/MenuItem.h"
#include "game/control/DravexBrikon.h"
#include "game/rules/Figure.h"
#include "input/PadInput.h"
#include "options/OptionsFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

// Works a key of the dialog as a player does: Enter, then the new key.
void Bind(TControlsDialog &dialog, TCommand command, int slot, int key,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    TKeyButton *button = dialog.KeyButton(command, slot);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    ASSERT_TRUE(button->Listening());
    // As the platform sends it: QTest would make up a text, and knows none for dead keys and
    // keys beyond Latin.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(button, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(button, &release);
}

void Clear(TControlsDialog &dialog, TCommand command, int slot) {
    QTest::keyClick(dialog.KeyButton(command, slot), Qt::Key_Delete);
}

void ChooseButton(TControlsDialog &dialog, TCommand command, int button) {
    QComboBox *box = dialog.PadBox(command);
    const int index = box->findData(button);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

class WindowControls : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form = Open();
        ASSERT_FALSE(form->Closed());
    }

    // Opens the Controls dialog from the menu; `work` does there what the player does, then OK.
    void Controls(const std::function<void(TControlsDialog &)> &work) {
        log->editControls = [&](const TOptions &current) -> std::optional<TOptions> {
            TControlsDialog dialog(current, form.get());
            dialog.show();
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            work(dialog);
            return dialog.Options();
        };
        Click(QStringLiteral("Settings/Controls..."));
        log->editControls = nullptr;
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

struct TRefusal {
    const char *name;
    std::function<void(TControlsDialog &)> work;
    const char *message;
};

TEST_F(WindowControls, AKeyHeldElsewhereOrALastKeyIsRefusedNamingTheCommand) {
    const TRefusal refusals[] = {
        {"a move's key for Turn",
         [](TControlsDialog &d) { Bind(d, TCommand::Turn, 1, Qt::Key_Left); },
         "Left is already bound to Move left."},
        {"New game's key for Pause",
         [](TControlsDialog &d) { Bind(d, TCommand::Pause, 0, Qt::Key_F2); },
         "F2 is already bound to New game."},
        {"About's key", [](TControlsDialog &d) { Bind(d, TCommand::Exit, 1, Qt::Key_F1); },
         "F1 is already bound to About."},
        {"the last key of a move", [](TControlsDialog &d) { Clear(d, TCommand::MoveLeft, 0); },
         "Move left needs a key: bind another one before clearing this one."},
        {"a move's pad button for Pause",
         [](TControlsDialog &d) {
             ChooseButton(d, TCommand::Pause, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
         },
         "D-pad left is already bound to Move left."},
    };
    for (const TRefusal &c : refusals) {
        SCOPED_TRACE(c.name);
        QString shown;
        Controls([&](TControlsDialog &d) {
            c.work(d);
            shown = d.Message()->text();
        });
        EXPECT_EQ(shown, QString::fromUtf8(c.message));
        EXPECT_TRUE(form->Options().Bindings == TKeyBindings::Original());
    }
}

// Keys the window takes before the board would see them: the menu bar's Alt+letters and the
// shortcuts of its items, even one the settings file gives an item of its own.
TEST_F(WindowControls, AKeyTheMenusTakeIsRefusedNamingTheirItem) {
    form->findChild<TMenuItem *>(QStringLiteral("N011"))->SetShortCut(0x4000 + 'Q'); // Ctrl+Q
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *message;
    } refusals[] = {
        {Qt::Key_F, Qt::AltModifier, "Alt+F is already bound to File."},
        {Qt::Key_S, Qt::AltModifier, "Alt+S is already bound to Settings."},
        {Qt::Key_A, Qt::AltModifier, "Alt+A is already bound to About."},
        {Qt::Key_Q, Qt::ControlModifier, "Ctrl+Q is already bound to 0.1."},
    };
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.message);
        QString shown;
        Controls([&](TControlsDialog &d) {
            Bind(d, TCommand::Finish, 0, c.key, c.modifiers);
            shown = d.Message()->text();
        });
        EXPECT_EQ(shown, QString::fromUtf8(c.message));
        EXPECT_TRUE(form->Options().Bindings == TKeyBindings::Original());
    }
    // Keys the menus show for commands move with the commands: New game's old key is free.
    Controls([](TControlsDialog &d) {
        Bind(d, TCommand::NewGame, 0, Qt::Key_N);
        Bind(d, TCommand::Finish, 0, Qt::Key_F2);
        EXPECT_EQ(d.Message()->text(), QString());
    });
    EXPECT_EQ(form->Options().Bindings.Of(TCommand::Finish).Keys[0], Qt::Key_F2);
}

TEST_F(WindowControls, TheMenuBarsAltLettersAreRefusedInThePlayersLanguage) {
    for (const char *language : {"de", "ru", "ja"}) {
        SCOPED_TRACE(language);
        form.reset();
        const TTranslations translations{QLocale(QString::fromLatin1(language))};
        form = Open();
        for (const char *caption : {"&File", "&Settings", "&About"}) {
            const QString shown = QCoreApplication::translate("TGameForm", caption);
            const QKeySequence alt = QKeySequence::mnemonic(shown);
            ASSERT_EQ(alt.count(), 1) << shown.toStdString();
            // Opened as the window opens it; the menu's path is in the language too.
            TControlsDialog dialog(form->Options(), form.get());
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            Bind(dialog, TCommand::Finish, 0, alt[0].key(), alt[0].keyboardModifiers());
            const QString refusal = dialog.Message()->text();
            EXPECT_EQ(dialog.Options().Bindings.Of(TCommand::Finish).Keys[0], 0);
            QString plain = shown;
            plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            EXPECT_TRUE(refusal.contains(plain)) << refusal.toStdString();
        }
        form.reset();
    }
    form = Open();
}

// Keys the options file would write as something else, or as nothing it reads back, would be
// refused at every start: they are refused at once. Any other key is kept, across a restart.
TEST_F(WindowControls, AKeyTheOptionsFileCannotKeepIsRefused) {
    const char *const cannot = "That key cannot be kept in the options file; choose another.";
    const struct {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *message;
    } keys[] = {
        {"a dead key", Qt::Key_Dead_Grave, Qt::NoModifier, cannot},
        {"a dead key with Shift", Qt::Key_Dead_Circumflex, Qt::ShiftModifier, cannot},
        {"Multi_key", Qt::Key_Multi_key, Qt::NoModifier, cannot},
        {"Mode_switch", Qt::Key_Mode_switch, Qt::NoModifier, cannot},
        {"a key outside the BMP", 0x1F600, Qt::NoModifier, cannot},
        {"#, the file's comment", Qt::Key_NumberSign, Qt::NoModifier, ""},
        {"=, the file's separator", Qt::Key_Equal, Qt::NoModifier, ""},
        {"Ctrl and +", Qt::Key_Plus, Qt::ControlModifier, ""},
        {"a letter beyond Latin", 0x416, Qt::NoModifier, ""}, // Ж
    };
    for (const auto &c : keys) {
        SCOPED_TRACE(c.name);
        QString shown;
        Controls([&](TControlsDialog &d) {
            Bind(d, TCommand::Finish, 0, c.key, c.modifiers);
            shown = d.Message()->text();
        });
        EXPECT_EQ(shown, QString::fromUtf8(c.message));
        const TKey kept = *c.message == '\0' ? KeyWithModifiers(c.key, c.modifiers) : 0;
        EXPECT_EQ(form->Options().Bindings.Of(TCommand::Finish).Keys[0], kept);
        Restart();
        EXPECT_EQ(form->Options().Bindings.Of(TCommand::Finish).Keys[0], kept);
        EXPECT_TRUE(log->messages.isEmpty()) << log->messages.join('\n').toStdString();
    }
}

// Tab bound to a command is that command on the board, not a move of the focus away from it.
TEST_F(WindowControls, TabAndBacktabBoundStayOnTheBoard) {
    const struct {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } tabs[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    };
    for (const auto &c : tabs) {
        SCOPED_TRACE(c.name);
        Controls([&](TControlsDialog &d) {
            d.RestoreButton()->click();
            Bind(d, TCommand::Turn, 1, c.key, c.modifiers);
            EXPECT_EQ(d.Message()->text(), QString());
        });
        TDravexBrikon *kt = form->kt;
        QWidget *typed = QApplication::focusWidget();
        QTest::keyClick(typed != nullptr ? typed : form->ClientArea(), Qt::Key_F2);
        ASSERT_EQ(kt->State(), gsRunning);
        kt->SetSpeed(600000);
        ASSERT_EQ(QApplication::focusWidget(), kt);
        SetFigureMask(FigureMasks[0], kt->Current().Cells); // a bar: any turn shows
        const auto filled = [kt] {
            QString cells;
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    cells += kt->Current().Cells[x][y].Filled ? 'b' : '.';
            return cells;
        };
        const QString upright = filled();
        QTest::keyClick(kt, static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_NE(filled(), upright);
        EXPECT_EQ(QApplication::focusWidget(), kt);
        const int x = kt->Current().X;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::qWait(60);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::qWait(60);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(kt->Current().X, x - 1);
        kt->GameOver();
        QTest::qWait(60);
    }
}

TEST_F(WindowControls, BoundKeysActThroughTheWindowAndTheOldOnesNoLonger) {
    Controls([](TControlsDialog &d) {
        Bind(d, TCommand::MoveLeft, 1, Qt::Key_A);
        Bind(d, TCommand::MoveRight, 0, Qt::Key_D); // in place of Right
        Bind(d, TCommand::NewGame, 0, Qt::Key_N);
        Bind(d, TCommand::Pause, 0, Qt::Key_P);
        Bind(d, TCommand::Finish, 0, Qt::Key_E, Qt::ControlModifier);
        Clear(d, TCommand::Finish, 1); // it may have none, and has one now
        EXPECT_EQ(d.Message()->text(), QString());
    });
    TDravexBrikon *kt = form->kt;
    kt->SetSpeed(600000);
    struct TPress {
        int key;
        TGameState state;
        int movedBy; // columns, from before the press
    };
    const TPress presses[] = {
        {Qt::Key_F2, gsIdle, 0},
        {Qt::Key_N, gsRunning, 0},
        {Qt::Key_A, gsRunning, -1},
        {Qt::Key_Left, gsRunning, -1},
        {Qt::Key_D, gsRunning, 1},
        {Qt::Key_Right, gsRunning, 0},
        {Qt::Key_Space, gsRunning, 0},
        {Qt::Key_P, gsPaused, 0},
        // Another key between two presses of one: else the second may be taken as the repeat of
        // a held key, whose release the control has not yet told from a repeat's.
        {Qt::Key_A, gsPaused, 0},
        {Qt::Key_P, gsRunning, 0},
        {(Qt::CTRL | Qt::Key_E).toCombined(), gsOver, 0},
    };
    for (const TPress &p : presses) {
        SCOPED_TRACE(QKeySequence(p.key).toString().toStdString());
        const int x = kt->Current().X;
        const QKeyCombination key = QKeyCombination::fromCombined(p.key);
        // As typed: to the focus, which is on the client area until a game takes it.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : form->ClientArea(), key.key(),
                        key.keyboardModifiers());
        QTest::qWait(60);
        EXPECT_EQ(kt->State(), p.state);
        if (p.state == gsRunning && p.key != Qt::Key_N) {
            EXPECT_EQ(kt->Current().X - x, p.movedBy);
        }
    }
    // The menu shows the keys it takes.
    EXPECT_EQ(MenuAction(QStringLiteral("File/New Game"))->shortcut(), QKeySequence(Qt::Key_N));
}

TEST_F(WindowControls, OriginalKeysRestoresEveryBinding) {
    Controls([](TControlsDialog &d) {
        Bind(d, TCommand::Turn, 0, Qt::Key_W);
        ChooseButton(d, TCommand::Turn, SDL_CONTROLLER_BUTTON_Y);
        d.RestoreButton()->click();
        EXPECT_EQ(d.KeyButton(TCommand::Turn, 0)->text(), QStringLiteral("Up")); // shown too
        EXPECT_EQ(d.PadBox(TCommand::Turn)->currentData().toInt(), SDL_CONTROLLER_BUTTON_A);
    });
    EXPECT_TRUE(form->Options().Bindings == TKeyBindings::Original());
    EXPECT_EQ(form->kt->Bindings().CommandOfKey(Qt::Key_W), std::nullopt);
}

TEST_F(WindowControls, PadButtonsGiveTheCommandsTheyAreBoundTo) {
    TVirtualPad pad;
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    std::int64_t clock = 0;
    auto press = [&](SDL_GameControllerButton button) {
        pad.Button(button, true);
        form->Pads().Poll(clock += 1);
        pad.Button(button, false);
        form->Pads().Poll(clock += 1);
        QTest::qWait(60);
    };
    Controls([](TControlsDialog &d) {
        ChooseButton(d, TCommand::Pause, SDL_CONTROLLER_BUTTON_Y);
        ChooseButton(d, TCommand::NewGame, SDL_CONTROLLER_BUTTON_X);
        Bind(d, TCommand::Pause, 0, Qt::Key_P); // the pad presses the command's key
    });
    form->Pads().Poll(clock += 1);
    ASSERT_EQ(form->Pads().PadCount(), 1);
    ASSERT_TRUE(form->isActiveWindow());
    press(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(form->kt->State(), gsIdle);
    press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(form->kt->State(), gsRunning);
    form->kt->SetSpeed(600000);
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(form->kt->State(), gsRunning);
    press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(form->kt->State(), gsPaused);
}

TEST_F(WindowControls, TheOriginalsSettingsFileStaysByteIdenticalWithEveryOptionSet) {
    Restart();
    const QByteArray plain = ReadFile(kRes);
    TOptions everything;
    everything.Bindings.Of(TCommand::NewGame).Keys = {Qt::Key_N, Qt::Key_F5};
    everything.Bindings.Of(TCommand::Pause).Keys = {Qt::Key_P, 0};
    everything.Bindings.Of(TCommand::Finish).Keys = {Qt::Key_E, 0};
    everything.Repeat = {true, 120, 40};
    everything.LandingShadow = true;
    everything.ShapeMarks = true;
    form->SetOptions(everything);
    Restart();
    EXPECT_EQ(ReadFile(kRes), plain);
    EXPECT_TRUE(form->Options() == everything); // and read back at the next start
    EXPECT_TRUE(log->messages.isEmpty()) << log->messages.join('\n').toStdString();
}

TEST_F(WindowControls, AHostileOptionsFileGivesUsableKeysAndOneMessageAndIsKept) {
    const QByteArray hostile[] = {
        "left = Up\nturn = Up\nexit = none\n\xff\xfe\x00garbage",
        QByteArray(200000, '\xa7'),
    };
    for (const QByteArray &bytes : hostile) {
        form.reset();
        log->messages.clear();
        const QString file = OptionsFilePath();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        WriteFile(file, bytes);
        form = Open();
        ASSERT_FALSE(form->Closed());
        ASSERT_EQ(log->messages.size(), 1);
        EXPECT_FALSE(log->messages[0].contains('\n'));
        const TKeyBindings &bindings = form->kt->Bindings();
        EXPECT_TRUE(bindings.Of(TCommand::Turn).HasKey());
        EXPECT_TRUE(bindings.Of(TCommand::Exit).HasKey());
        Restart();
        EXPECT_EQ(ReadFile(file), bytes); // not rewritten unless the player changes an option
        EXPECT_TRUE(QFileInfo(kRes).isFile());
    }
}

} // namespace
