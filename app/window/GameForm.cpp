#include "app/window/GameForm.h"

#include "app/window/AfterFirstPaint.h"
#include "app/window/ClientArea.h"
#include "app/menus/DrawingAidsMenu.h"
#include "app/window/stored/GameFormClasses.h"
#include "app/window/stored/GameFormDescription.h"
#include "app/scores/GameTexts.h"
#include "app/replays/LastGameMenu.h"
#include "app/scores/NameEntry.h"
#include "app/controls/PadKeys.h"
#include "app/window/QtDialogs.h"
#include "app/settings/ComponentList.h"
#include "app/settings/WindowFile.h"
#include "common/Exception.h"
#include "input/PadInput.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <utility>

namespace {

QString MessageOf(const std::exception &error) {
    if (const auto *own = dynamic_cast<const Exception *>(&error))
        return own->Message();
    return QString::fromLocal8Bit(error.what());
}

bool IsPlaying(const TDravexBrikon *kt) {
    return kt != nullptr && (kt->State() == gsRunning || kt->State() == gsPaused);
}

// The window's fields: its own writable, unstored pointers to components.
QList<QMetaProperty> FieldsOf(const QMetaObject *meta) {
    QList<QMetaProperty> fields;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        QMetaProperty p = meta->property(i);
        if (!p.isStored() && p.isWritable() &&
            p.metaType().flags().testFlag(QMetaType::PointerToQObject))
            fields.append(p);
    }
    return fields;
}

} // namespace

TGameForm::TGameForm(std::unique_ptr<TDialogs> dialogs, const QString &padDevices)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>(this)),
      classes_(GameFormClasses()), client_(new TClientArea(this)), font_(new TFont(this)),
      drawingAids_(new TDrawingAidsMenu(this)),
      lastGameMenu_(new TLastGameMenu(
          lastGame_, *dialogs_, [this](const TReplay &replay) { Watch(replay); }, this)),
      controlsItem_(new QAction(this)), padDevices_(padDevices) {
    LoadOptions();
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Ahead of the game control in the focus chain, so that the control gets the focus only when
    // something gives it (a new game), as ActiveControl then tells.
    client_->setFocusPolicy(Qt::TabFocus);
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &TGameForm::UpdateActions);

    {
        const QScopedValueRollback building(buildingComponents_, true);
        BuildGameFormDescription(*this);
    }
    describedBindings_ = TEventBindings::Of(this, classes_);
    ComponentsBuilt();
    creating_ = true;
    onCreate_(this);
    creating_ = false;
    // A pad's command the control does not take runs the item its key's shortcut would.
    padKeys_ = std::make_unique<TPadKeys>(
        *this, [this] { return Closed() ? nullptr : kt; },
        [this]() -> const TKeyBindings & { return options_.Bindings; },
        [this](TCommand command) {
            const std::pair<TMenuItem *, TCommand> items[] = {
                {NewGame1, TCommand::NewGame}, {Top10, TCommand::Listing}, {Exit1, TCommand::Exit}};
            for (auto [item, itemCommand] : items)
                if (item != nullptr && itemCommand == command)
                    item->Shown()->trigger();
            const std::pair<TAction *, TCommand> actions[] = {{acPause, TCommand::Pause},
                                                              {acEnd, TCommand::Finish}};
            for (auto [action, actionCommand] : actions)
                if (action != nullptr && actionCommand == command)
                    action->Execute();
        });
    // The pads' watch, and SDL's game controllers if a pad may be there, take milliseconds that
    // the first frame does not need; a pad plugged in meanwhile is found at the first look.
    if (kt != nullptr)
        AfterFirstPaint(*kt, *this, [this] { StartPads(); });
}

TPadInput &TGameForm::Pads() {
    StartPads();
    pads_->Start();
    return *pads_;
}

void TGameForm::StartPads() {
    if (pads_)
        return;
    pads_ = std::make_unique<TPadInput>(*padKeys_, nullptr, padDevices_);
    // Activation and dialogs move the focus between windows; the pads' pace follows at once,
    // once the move is over (a dialog becomes modal after it takes the focus).
    connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, pads_.get(), [this] { pads_->Poll(); },
        Qt::QueuedConnection);
}

TGameForm::~TGameForm() {
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        disconnect(dispatcher, nullptr, this, nullptr);
}

QObjectList TGameForm::StoredComponents() const {
    return client_->children() + children();
}

bool TGameForm::HasComponents() const {
    return !ComponentsOf(const_cast<TGameForm *>(this), classes_).isEmpty();
}

void TGameForm::DestroyComponents() {
    for (QObject *component : ComponentsOf(this, classes_))
        delete component;
    for (const QMetaProperty &field : FieldsOf(&staticMetaObject)) {
        void *none = nullptr;
        field.write(this, QVariant(field.metaType(), &none));
    }
    ComponentsBuilt();
}

void TGameForm::RequireFields() const {
    for (const QMetaProperty &field : FieldsOf(&staticMetaObject))
        if (field.read(this).value<QObject *>() == nullptr)
            throw Exception(QStringLiteral("The window has no component named %1")
                                .arg(QString::fromLatin1(field.name())));
}

void TGameForm::ComponentsBuilt() {
    if (kt != nullptr)
        kt->SetPlayLog(&lastGame_);
    drawingAids_->SetControl(kt);
    setMenuBar(menu_ ? menu_->CreateMenuBar() : nullptr);
    ApplyOptions();
    AddControlsItem();
    if (Settings1 != nullptr)
        drawingAids_->AddTo(Settings1->Shown()->menu());
    if (File1 != nullptr)
        lastGameMenu_->AddTo(File1->Shown()->menu(), Exit1 ? Exit1->Shown() : nullptr);
    for (TAction *action : findChildren<TAction *>())
        addAction(action->QtAction());
    client_->Refit();
}

void TGameForm::UpdateActions() {
    if (updatingActions_)
        return;
    const QScopedValueRollback updating(updatingActions_, true);
    for (TActionList *list : findChildren<TActionList *>(Qt::FindDirectChildrenOnly))
        list->UpdateActions();
}

// ---- properties ----

QWidget *TGameForm::ActiveControl() const {
    return focusWidget();
}

void TGameForm::SetActiveControl(QWidget *control) {
    if (control != nullptr)
        control->setFocus();
}

bool TGameForm::AutoSize() const {
    return client_->AutoSize();
}

void TGameForm::SetAutoSize(bool on) {
    client_->SetAutoSize(on);
}

int TGameForm::ClientHeight() const {
    return client_->height();
}

int TGameForm::ClientWidth() const {
    return client_->width();
}

void TGameForm::SetClientHeight(int height) {
    client_->SetClientSize({client_->ClientSize().width(), height});
}

void TGameForm::SetClientWidth(int width) {
    client_->SetClientSize({width, client_->ClientSize().height()});
}

void TGameForm::SetColor(TColor color) {
    color_ = color;
    const TColor rgb = ColorToRGB(color);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    client_->setPalette(palette);
}

void TGameForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    Qt::WindowFlags flags = Qt::Window;
    switch (style) {
    case bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case bsDialog:
    case bsToolWindow:
    case bsSizeToolWin:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsSingle:
    case bsSizeable:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    }
    if (flags == windowFlags())
        return;
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown)
        show();
}

void TGameForm::SetMenu(TMainMenu *menu) {
    menu_ = menu;
    // A bar costs a few milliseconds; while the components are built, the end makes the one bar.
    if (!buildingComponents_)
        setMenuBar(menu_ ? menu_->CreateMenuBar() : nullptr);
}

void TGameForm::SetVisible(bool on) {
    if (!creating_)
        setVisible(on);
}

// ---- showing and closing ----

void TGameForm::showEvent(QShowEvent *event) {
    client_->Refit();
    if (!event->spontaneous() && position_ >= poScreenCenter)
        CentreOnScreen();
    QMainWindow::showEvent(event);
}

void TGameForm::CentreOnScreen() {
    QScreen *where = screen();
    if (where == nullptr)
        return;
    const QRect area = where->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void TGameForm::closeEvent(QCloseEvent *event) {
    if (closed_) {
        event->accept();
        return;
    }
    if (closing_) {
        event->ignore(); // asked again from a box of the close under way, which decides
        return;
    }
    const QScopedValueRollback closing(closing_, true);
    KeepQueriedEntry();
    closeRefused_ = false;
    onClose_(this);
    if (closeRefused_) {
        event->ignore();
        return;
    }
    SaveUnsavedScores();
    closed_ = true;
    event->accept();
}

// ---- handlers ----

void TGameForm::EndSession() {
    saveFailures_.SessionEnds();
    close();
    dialogs_->CloseAll();
}

void TGameForm::FormCreate(QObject *) {
    if (created_)
        return; // it replaces every component, so it runs once, whatever a file binds to it
    created_ = true;
    try {
        scores_.LoadFromFile(kScoreFile);
    } catch (const std::exception &) {
        // a missing or unreadable score file starts an empty table
    }
    if (!QFileInfo(kSettingsFile).isFile())
        return;
    LoadSettings();
}

void TGameForm::LoadSettings() {
    try {
        DestroyComponents();
        {
            const QScopedValueRollback building(buildingComponents_, true);
            LoadWindowFile(kSettingsFile, this, classes_, &describedBindings_);
        }
        RequireFields();
        kt->SetGameScore(0);
        ComponentsBuilt();
    } catch (const std::exception &) {
        QFile::remove(kSettingsFile);
        // Gone before the message, whose event loop would otherwise run handlers that the
        // damaged file bound to whatever it liked.
        DestroyComponents();
        closed_ = true; // the window is not used; nothing is written at its close
        dialogs_->ShowMessage(tr("Error. Please restart..."));
    }
}

void TGameForm::FormClose(QObject *) {
    if (!HasComponents())
        return;
    try {
        SaveWindowFile(kSettingsFile, this, classes_);
    } catch (const std::exception &error) {
        closeRefused_ = !saveFailures_.CloseWithoutSettings(MessageOf(error));
    }
}

void TGameForm::ktGameOver(QObject *) {
    if (kt == nullptr)
        return;
    const int score = kt->GameScore();
    scoreFile_.Refresh(); // another copy of the game may have saved better scores meanwhile
    if (!scores_.IsHighScore(score))
        return;
    queriedScore_ = score;
    std::optional<QString> entered =
        dialogs_->InputQuery(tr("Game Over!"), tr("Enter your name (7 chars):"), ProposedName());
    if (!std::exchange(queriedScore_, std::nullopt))
        return; // the window closed meanwhile and kept the entry
    if (entered && AddEntry(*entered, score))
        Top10Click(this);
}

bool TGameForm::AddEntry(const QString &typed, int score) {
    try {
        const TEntryName name = EntryName(typed);
        scoreFile_.Add(name, score, [this, &name](const TGameScores &table, int at) {
            KeepReplay(table, at, name.Exact);
        });
        return true;
    } catch (const std::exception &error) {
        saveFailures_.Tell(
            tr("The best scores could not be saved to %1: %2\r\n"
               "Your entry is kept; the game tries again with the next entry and when it "
               "closes.")
                .arg(kScoreFile, MessageOf(error)));
        return false;
    }
}

// Saved with the other unsaved entries right after the settings, in one attempt.
void TGameForm::KeepQueriedEntry() {
    if (!queriedScore_)
        return;
    const int score = *std::exchange(queriedScore_, std::nullopt);
    scoreFile_.Keep(EntryName(dialogs_->OpenQueryText().value_or(ProposedName())), score);
}

void TGameForm::SaveUnsavedScores() {
    try {
        scoreFile_.SaveUnsaved();
    } catch (const std::exception &error) {
        saveFailures_.Tell(tr("The best scores could not be saved to %1: %2\r\n"
                              "The entries not saved before are lost.")
                               .arg(kScoreFile, MessageOf(error)));
    }
}

void TGameForm::NewGame1Click(QObject *) {
    if (kt != nullptr)
        kt->NewGame();
}

void TGameForm::acEndExecute(QObject *) {
    if (IsPlaying(kt))
        kt->GameOver();
}

void TGameForm::acPauseExecute(QObject *) {
    if (IsPlaying(kt))
        kt->Pause();
}

void TGameForm::acPauseUpdate(QObject *Sender) {
    if (auto *action = qobject_cast<TAction *>(Sender))
        action->SetEnabled(IsPlaying(kt));
}

void TGameForm::Top10Click(QObject *) {
    scoreFile_.Refresh(); // another copy of the game may have saved its entries meanwhile
    ShowListing();
}

void TGameForm::Exit1Click(QObject *) {
    close();
}

void TGameForm::About1Click(QObject *) {
    dialogs_->ShowMessage(AboutText());
}

void TGameForm::SetSpeed(TMenuItem *item, int ms) {
    if (kt != nullptr)
        kt->SetSpeed(ms);
    if (item != nullptr)
        item->SetChecked(true);
}

void TGameForm::SetBlockSize(TMenuItem *item, int size) {
    if (kt != nullptr)
        kt->SetBlockSize(size);
    if (item != nullptr)
        item->SetChecked(true);
}

void TGameForm::SetFigColorSet(TMenuItem *item, TFigColorSet set) {
    if (kt != nullptr)
        kt->SetFigColorSet(set);
    if (item != nullptr)
        item->SetChecked(true);
}

void TGameForm::SetBackground(TMenuItem *item, TColor color1, TColor color2) {
    if (kt != nullptr) {
        kt->Background()->SetColor1(color1);
        kt->Background()->SetColor2(color2);
    }
    if (item != nullptr)
        item->SetChecked(true);
}

void TGameForm::N011Click(QObject *) {
    SetSpeed(N011, 100);
}
void TGameForm::N0251Click(QObject *) {
    SetSpeed(N0251, 250);
}
void TGameForm::N051Click(QObject *) {
    SetSpeed(N051, 500);
}
void TGameForm::N0751Click(QObject *) {
    SetSpeed(N0751, 750);
}
void TGameForm::N11Click(QObject *) {
    SetSpeed(N11, 1000);
}

void TGameForm::N81Click(QObject *) {
    SetBlockSize(N81, 8);
}
void TGameForm::N161Click(QObject *) {
    SetBlockSize(N161, 16);
}
void TGameForm::N241Click(QObject *) {
    SetBlockSize(N241, 24);
}

void TGameForm::Brighter1Click(QObject *) {
    SetFigColorSet(Brighter1, fcsBrighter);
}
void TGameForm::Bright1Click(QObject *) {
    SetFigColorSet(Bright1, fcsBright);
}
void TGameForm::Dark1Click(QObject *) {
    SetFigColorSet(Dark1, fcsDark);
}
void TGameForm::Fullyrandom1Click(QObject *) {
    SetFigColorSet(Fullyrandom1, fcsFullyRandom);
}

void TGameForm::Black1Click(QObject *) {
    SetBackground(Black1, clBlack, 0x464646);
}
void TGameForm::Maroon1Click(QObject *) {
    SetBackground(Maroon1, clMaroon, 0x000040);
}
void TGameForm::Green1Click(QObject *) {
    SetBackground(Green1, clGreen, 0x004000);
}
void TGameForm::Navy1Click(QObject *) {
    SetBackground(Navy1, clNavy, 0x4F0000);
}

void TGameForm::Shapeswithgradient1Click(QObject *) {
    if (kt != nullptr)
        kt->SetGradient(!kt->Gradient());
}
void TGameForm::Framedblocks1Click(QObject *) {
    if (kt != nullptr)
        kt->SetFramedBlock(!kt->FramedBlock());
}
void TGameForm::Highlightshapepath1Click(QObject *) {
    if (kt != nullptr)
        kt->SetHighlightPath(!kt->HighlightPath());
}
void TGameForm::Playsounds1Click(QObject *) {
    if (kt != nullptr)
        kt->SetPlaySound(!kt->PlaySound());
}
