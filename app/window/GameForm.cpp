/*
 * Runs the game's window: it builds the components, joins them to the longer-lived helper objects
 * and answers their events. The constructor builds from the description and then raises OnCreate,
 * where FormCreate may replace the components with those of the settings file. ComponentsBuilt
 * follows each build and each destruction, because the menus, options, actions and play log must
 * be joined to the components that now exist. Closing runs through close_, whose steps save scores
 * and settings, and FormClose can refuse it.
 */
#include "app/window/GameForm.h"

#include "app/dialogs/AboutText.h"
#include "app/dialogs/PauseForDialog.h"
#include "app/menus/DrawingAidsMenu.h"
#include "app/menus/GameCommands.h"
#include "app/menus/LookMenu.h"
#include "app/replays/LastGameMenu.h"
#include "app/replays/ReplayFileWatch.h"
#include "app/replays/ReplayListing.h"
#include "app/settings/WindowFile.h"
#include "app/window/AfterFirstPaint.h"
#include "app/window/CentreOnScreen.h"
#include "app/window/ClientArea.h"
#include "app/window/QtDialogs.h"
#include "app/window/stored/GameFormClasses.h"
#include "app/window/stored/GameFormDescription.h"
#include "app/window/stored/WindowComponents.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QWindow>

#include <utility>

// Members are initialised in the order the class declares them, so dialogs_, drawingAids_ and
// controlsItem_ must stay declared ahead of the members that take references to them. The lambdas
// read kt and the other fields only when called, and so follow a rebuild.
TGameForm::TGameForm(std::unique_ptr<TDialogs> dialogs, const QString &padDevices)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>(this)),
      classes_(GameFormClasses()), client_(new TClientArea(this)), font_(new TFont(this)),
      drawingAids_(new TDrawingAidsMenu(this)),
      lastGameMenu_(new TLastGameMenu(
          lastGame_, *dialogs_, [this](const TReplay &replay) { Watch(replay); }, this)),
      controlsItem_(new QAction(this)),
      playerOptions_(*dialogs_, *drawingAids_, *controlsItem_, [this] { return OptionTargets(); }),
      pads_(
          *this, [this] { return Closed() ? nullptr : kt; },
          [this]() -> const TKeyBindings & { return playerOptions_.Options().Bindings; },
          [this](TCommand command) { WindowCommands().Run(command); }, padDevices) {
    // Loaded ahead of the first ComponentsBuilt, which applies the options to the components.
    playerOptions_.Load();
    setCentralWidget(client_);
    // The window takes the size its layout asks for and cannot be resized by hand; it changes only
    // as the client area or the menu bar does.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Ahead of the game control in the focus chain, so that the control gets the focus only when
    // something gives it (a new game), as ActiveControl then tells.
    client_->setFocusPolicy(Qt::TabFocus);
    // The dispatcher emits aboutToBlock just before it waits for events, which is the idle moment
    // at which the actions are updated.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &TGameForm::UpdateActions);

    {
        const QScopedValueRollback building(buildingComponents_, true);
        BuildGameFormDescription(*this);
    }
    // Taken before OnCreate, since FormCreate may load the settings file and that load is handed
    // these bindings.
    describedBindings_ = TEventBindings::Of(this, classes_);
    ComponentsBuilt();
    creating_ = true;
    onCreate_(this);
    creating_ = false;
    // The pads' watch, and SDL's game controllers if a pad may be there, take milliseconds that
    // the first frame does not need; a pad plugged in meanwhile is found at the first look.
    if (kt != nullptr)
        AfterFirstPaint(*kt, *this, [this] { pads_.Watch(); });
}

// QObject drops its connections only in its own destructor, after this class's members are gone.
// Cutting the dispatcher's here keeps UpdateActions from running on a half-destroyed window.
TGameForm::~TGameForm() {
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        disconnect(dispatcher, nullptr, this, nullptr);
}

QObjectList TGameForm::StoredComponents() const {
    return client_->children() + children();
}

// ComponentsBuilt runs afterwards so that the menu bar, the drawing aids and the options are given
// the fields as they stand after the destruction.
void TGameForm::DestroyComponents() {
    ::DestroyComponents(this, classes_);
    ComponentsBuilt();
}

// Made anew for each call, because a rebuild replaces the components these pointers name.
TWindowCommands TGameForm::WindowCommands() const {
    return {NewGame1, Top10, Exit1, acPause, acEnd};
}

TOptionTargets TGameForm::OptionTargets() const {
    return {kt, WindowCommands(), Settings1};
}

// Also runs when the components have just been destroyed, so kt, menu_, Settings1, File1 and Exit1
// may each be null here.
void TGameForm::ComponentsBuilt() {
    if (kt != nullptr)
        kt->SetPlayLog(&lastGame_);
    drawingAids_->SetControl(kt);
    // QMainWindow owns the bar it is given and disposes of the one before.
    setMenuBar(menu_ ? menu_->CreateMenuBar() : nullptr);
    playerOptions_.Apply();
    playerOptions_.AddControlsItem();
    if (Settings1 != nullptr)
        drawingAids_->AddTo(Settings1->Shown()->menu());
    if (File1 != nullptr)
        lastGameMenu_->AddTo(File1->Shown()->menu(), Exit1 ? Exit1->Shown() : nullptr);
    // Qt honours an action's shortcut only if a widget holds the action, so the window holds them
    // all and the keys do not depend on a menu item.
    for (TAction *action : findChildren<TAction *>())
        addAction(action->QtAction());
    // Last, because it also makes the window's layout fit the menu bar set above.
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
    // The other dimension comes from the stored ClientSize, not from the present size, which
    // AutoSize may have changed: width 400 and then height 300 store 400 by 300 whatever is on the
    // screen.
    client_->SetClientSize({client_->ClientSize().width(), height});
}

void TGameForm::SetClientWidth(int width) {
    client_->SetClientSize({width, client_->ClientSize().height()});
}

void TGameForm::SetColor(TColor color) {
    // Kept as given, so Color reads back the same value and not its resolved RGB.
    color_ = color;
    const TColor rgb = ColorToRGB(color);
    QPalette palette = client_->palette();
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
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
    // bsSizeable gets the same frame as bsSingle, since the layout fixes the window's size in
    // either case.
    case bsSingle:
    case bsSizeable:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    }
    if (flags == windowFlags())
        return;
    // setWindowFlags hides a visible window, so it has to be shown again; equal flags returned
    // above to spare it that flicker.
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

// Ignored while OnCreate runs, so a Visible value read from the settings file cannot show the
// window from within its constructor.
void TGameForm::SetVisible(bool on) {
    if (!creating_)
        setVisible(on);
}

// ---- showing and closing ----

void TGameForm::showEvent(QShowEvent *event) {
    // Refitted first, so that the centring below measures the final size.
    client_->Refit();
    // Spontaneous show events come from the window system, as when a minimised window is restored,
    // and must not move it. The comparison relies on the order of TPosition: poScreenCenter and
    // the values after it all centre on the screen.
    if (!event->spontaneous() && position_ >= poScreenCenter)
        CentreOnScreen(*this);
    QMainWindow::showEvent(event);
}

void TGameForm::closeEvent(QCloseEvent *event) {
    // If Close() returns false the event is ignored, and Qt leaves the window open.
    event->setAccepted(close_.Close());
}

// ---- handlers ----

void TGameForm::EndSession() {
    // Told first, because close() can lead to FormClose, which asks saveFailures_ what to do about
    // a failed save. The boxes close last, so a name query is still open when the close keeps its
    // entry.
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
    // With no settings file, the components built from the description stay in use.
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
        // A file may leave a component out, so the fields are checked before kt is used.
        RequireFields(this);
        // Whatever score the file gave the control, it starts from 0.
        kt->SetGameScore(0);
        ComponentsBuilt();
    } catch (const std::exception &) {
        // Once the file is removed, the next start finds none and keeps to the description.
        QFile::remove(kSettingsFile);
        // Gone before the message, whose event loop would otherwise run handlers that the
        // damaged file bound to whatever it liked.
        DestroyComponents();
        close_.SetClosed(); // the window is not used; nothing is written at its close
        dialogs_->ShowMessage(tr("Error. Please restart..."));
    }
}

void TGameForm::FormClose(QObject *) {
    // A value here is the text of a failed save. Unless saveFailures_ agrees to close without the
    // settings, the refusal is made while close_ is still running its steps.
    if (const std::optional<QString> failure = SaveComponents(kSettingsFile, this, classes_))
        if (!saveFailures_.CloseWithoutSettings(*failure))
            close_.Refuse();
}

void TGameForm::ktGameOver(QObject *) {
    if (scoreEntry_.GameOver(kt))
        Top10Click(this);
}

void TGameForm::NewGame1Click(QObject *) {
    NewGame(kt);
}

void TGameForm::acEndExecute(QObject *) {
    FinishGame(kt);
}

void TGameForm::acPauseExecute(QObject *) {
    PauseGame(kt);
}

void TGameForm::acPauseUpdate(QObject *Sender) {
    EnableWhileInGame(Sender, kt);
}

void TGameForm::Top10Click(QObject *) {
    scoreFile_.Refresh(); // another copy of the game may have saved its entries meanwhile
    ShowCheckedListing(scores_, scoreFile_, kScoreFile, *dialogs_,
                       [this](const TReplay &replay) { Watch(replay); });
}

void TGameForm::Exit1Click(QObject *) {
    close();
}

void TGameForm::About1Click(QObject *) {
    dialogs_->ShowMessage(AboutText());
}

void TGameForm::Watch(const TReplay &replay) {
    PauseForDialog(kt); // kept as it is: the player resumes it
    dialogs_->Watch(replay);
}

void TGameForm::WatchFile(const QString &file) {
    // The file's replay comes back through Watch, so a game in progress is paused here too.
    WatchReplayFile(file, *dialogs_, [this](const TReplay &replay) { Watch(replay); });
}

void TGameForm::SetOptions(const TOptions &options) {
    playerOptions_.Set(options);
}

void TGameForm::EditControls() {
    playerOptions_.Edit();
}

// The look menu's items, bound by name: each hands its choice to the one table.
void TGameForm::N011Click(QObject *) {
    // Sender is ignored in these handlers, so each must pair its choice with the right field by
    // hand: N011 goes with Speed100, N11 with Speed1000.
    ChooseLook(kt, TLook::Speed100, N011);
}
void TGameForm::N0251Click(QObject *) {
    ChooseLook(kt, TLook::Speed250, N0251);
}
void TGameForm::N051Click(QObject *) {
    ChooseLook(kt, TLook::Speed500, N051);
}
void TGameForm::N0751Click(QObject *) {
    ChooseLook(kt, TLook::Speed750, N0751);
}
void TGameForm::N11Click(QObject *) {
    ChooseLook(kt, TLook::Speed1000, N11);
}
void TGameForm::N81Click(QObject *) {
    ChooseLook(kt, TLook::Blocks8, N81);
}
void TGameForm::N161Click(QObject *) {
    ChooseLook(kt, TLook::Blocks16, N161);
}
void TGameForm::N241Click(QObject *) {
    ChooseLook(kt, TLook::Blocks24, N241);
}
void TGameForm::Brighter1Click(QObject *) {
    ChooseLook(kt, TLook::ShapesBrighter, Brighter1);
}
void TGameForm::Bright1Click(QObject *) {
    ChooseLook(kt, TLook::ShapesBright, Bright1);
}
void TGameForm::Dark1Click(QObject *) {
    ChooseLook(kt, TLook::ShapesDark, Dark1);
}
void TGameForm::Fullyrandom1Click(QObject *) {
    ChooseLook(kt, TLook::ShapesFullyRandom, Fullyrandom1);
}
void TGameForm::Black1Click(QObject *) {
    ChooseLook(kt, TLook::BackBlack, Black1);
}
void TGameForm::Maroon1Click(QObject *) {
    ChooseLook(kt, TLook::BackMaroon, Maroon1);
}
void TGameForm::Green1Click(QObject *) {
    ChooseLook(kt, TLook::BackGreen, Green1);
}
void TGameForm::Navy1Click(QObject *) {
    ChooseLook(kt, TLook::BackNavy, Navy1);
}
void TGameForm::Shapeswithgradient1Click(QObject *) {
    ChooseLook(kt, TLook::Gradient, Shapeswithgradient1);
}
void TGameForm::Framedblocks1Click(QObject *) {
    ChooseLook(kt, TLook::FramedBlocks, Framedblocks1);
}
void TGameForm::Highlightshapepath1Click(QObject *) {
    ChooseLook(kt, TLook::HighlightPath, Highlightshapepath1);
}
void TGameForm::Playsounds1Click(QObject *) {
    ChooseLook(kt, TLook::Sounds, Playsounds1);
}
