#pragma once

#include "app/controls/PlayerOptions.h"
#include "app/controls/WindowPads.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/SaveFailures.h"
#include "app/menus/Action.h"
#include "app/menus/MenuItem.h"
#include "app/menus/WindowCommands.h"
#include "app/scores/HighScoreEntry.h"
#include "app/session/CloseSequence.h"
#include "app/session/SessionWindow.h"
#include "app/settings/ComponentClasses.h"
#include "app/settings/EventBindings.h"
#include "replay/LastGame.h"
#include "replay/ReplayRecorder.h"
#include "common/NotifyEvent.h"
#include "game/control/DravexBrikon.h"
#include "options/Options.h"
#include "graphics/Color.h"
#include "graphics/Font.h"
#include "input/PadDevices.h"
#include "scores/GameScores.h"
#include "scores/SharedScoreFile.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QCloseEvent;
class QShowEvent;
class TClientArea;
class TDrawingAidsMenu;
class TLastGameMenu;
class TPadInput;


// The game's window: the game control `kt` in its client area, the menu bar `mn` with every
// command and setting, and the action list `acts` with the two commands that depend on the state
// of the game. Built from its description (GameFormDescription), then, in FormCreate, rebuilt from
// the settings file when there is one; written to that file again in FormClose. Its stored
// properties and handlers keep the names the file stores (WindowComponents.h); the work is done
// in the rooms it owns: the high-score entry, the player's options, the close's order, the menus.
class TGameForm : public QMainWindow, public TSessionWindow {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(QWidget *ActiveControl READ ActiveControl WRITE SetActiveControl)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont *Font READ Font)
    Q_PROPERTY(TMainMenu *Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(bool OldCreateOrder MEMBER oldCreateOrder_)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnClose MEMBER onClose_)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER onCreate_)
    Q_PROPERTY(int PixelsPerInch MEMBER pixelsPerInch_)
    Q_PROPERTY(int TextHeight MEMBER textHeight_)
    Q_CLASSINFO("Type.Color", "TColor")
    Q_CLASSINFO("Default.AutoSize", "False")
    Q_CLASSINFO("Default.BorderStyle", "bsSizeable")
    Q_CLASSINFO("Default.Color", "clBtnFace")
    Q_CLASSINFO("Default.Position", "poDesigned")
    Q_CLASSINFO("Default.Visible", "False")
    // A file that turns AutoSize off must not ask for a window larger than any screen.
    Q_CLASSINFO("Range.ClientHeight", "0..4096")
    Q_CLASSINFO("Range.ClientWidth", "0..4096")
    Q_CLASSINFO("Components", "StoredComponents")

    // The window's fields: one for each of its components, bound by name when it is built.
    Q_PROPERTY(TDravexBrikon *kt MEMBER kt STORED false)
    Q_PROPERTY(TMainMenu *mn MEMBER mn STORED false)
    Q_PROPERTY(TMenuItem *File1 MEMBER File1 STORED false)
    Q_PROPERTY(TMenuItem *NewGame1 MEMBER NewGame1 STORED false)
    Q_PROPERTY(TMenuItem *EndGame1 MEMBER EndGame1 STORED false)
    Q_PROPERTY(TMenuItem *N2 MEMBER N2 STORED false)
    Q_PROPERTY(TMenuItem *Top10 MEMBER Top10 STORED false)
    Q_PROPERTY(TMenuItem *Exit1 MEMBER Exit1 STORED false)
    Q_PROPERTY(TMenuItem *Settings1 MEMBER Settings1 STORED false)
    Q_PROPERTY(TMenuItem *Pause1 MEMBER Pause1 STORED false)
    Q_PROPERTY(TMenuItem *N3 MEMBER N3 STORED false)
    Q_PROPERTY(TMenuItem *Speed1 MEMBER Speed1 STORED false)
    Q_PROPERTY(TMenuItem *N011 MEMBER N011 STORED false)
    Q_PROPERTY(TMenuItem *N0251 MEMBER N0251 STORED false)
    Q_PROPERTY(TMenuItem *N051 MEMBER N051 STORED false)
    Q_PROPERTY(TMenuItem *N0751 MEMBER N0751 STORED false)
    Q_PROPERTY(TMenuItem *N11 MEMBER N11 STORED false)
    Q_PROPERTY(TMenuItem *Blocksize1 MEMBER Blocksize1 STORED false)
    Q_PROPERTY(TMenuItem *N81 MEMBER N81 STORED false)
    Q_PROPERTY(TMenuItem *N161 MEMBER N161 STORED false)
    Q_PROPERTY(TMenuItem *N241 MEMBER N241 STORED false)
    Q_PROPERTY(TMenuItem *ShapesColorSet1 MEMBER ShapesColorSet1 STORED false)
    Q_PROPERTY(TMenuItem *Brighter1 MEMBER Brighter1 STORED false)
    Q_PROPERTY(TMenuItem *Bright1 MEMBER Bright1 STORED false)
    Q_PROPERTY(TMenuItem *Dark1 MEMBER Dark1 STORED false)
    Q_PROPERTY(TMenuItem *Fullyrandom1 MEMBER Fullyrandom1 STORED false)
    Q_PROPERTY(TMenuItem *Shapeswithgradient1 MEMBER Shapeswithgradient1 STORED false)
    Q_PROPERTY(TMenuItem *Framedblocks1 MEMBER Framedblocks1 STORED false)
    Q_PROPERTY(TMenuItem *Highlightshapepath1 MEMBER Highlightshapepath1 STORED false)
    Q_PROPERTY(TMenuItem *Backgroundcolor1 MEMBER Backgroundcolor1 STORED false)
    Q_PROPERTY(TMenuItem *Black1 MEMBER Black1 STORED false)
    Q_PROPERTY(TMenuItem *Maroon1 MEMBER Maroon1 STORED false)
    Q_PROPERTY(TMenuItem *Green1 MEMBER Green1 STORED false)
    Q_PROPERTY(TMenuItem *Navy1 MEMBER Navy1 STORED false)
    Q_PROPERTY(TMenuItem *Playsounds1 MEMBER Playsounds1 STORED false)
    Q_PROPERTY(TMenuItem *About1 MEMBER About1 STORED false)
    Q_PROPERTY(TActionList *acts MEMBER acts STORED false)
    Q_PROPERTY(TAction *acPause MEMBER acPause STORED false)
    Q_PROPERTY(TAction *acEnd MEMBER acEnd STORED false)

  public:
    enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
    Q_ENUM(TFormBorderStyle)
    enum TPosition {
        poDesigned,
        poDefault,
        poDefaultPosOnly,
        poDefaultSizeOnly,
        poScreenCenter,
        poDesktopCenter,
        poMainFormCenter,
        poOwnerFormCenter
    };
    Q_ENUM(TPosition)

    static inline const QString kSettingsFile = QStringLiteral("DravexBrikon.res");
    static inline const QString kScoreFile = QStringLiteral("Brikon.dat");

    // Builds the window from its description and raises OnCreate. Null `dialogs` shows Qt's boxes.
    // `padDevices` is where pads appear as device files (TPadDevices).
    explicit TGameForm(std::unique_ptr<TDialogs> dialogs = nullptr,
                       const QString &padDevices = TPadDevices::kSystemFolder);
    // Shows a recorded game (a replay file opened with the program); a game in progress is
    // paused first. A file that is no replay is told in a message.
    void WatchFile(const QString &file);
    void Watch(const TReplay &replay);
    ~TGameForm() override;

    // True once the window has closed: after FormCreate failed to read the settings file, or
    // after a close that went through.
    bool Closed() const override { return close_.Closed(); }
    // A signal's close left something unsaved (and said so on stderr).
    bool LostAtSessionEnd() const { return saveFailures_.LostAtSessionEnd(); }
    // The session ends (a logout, Ctrl+C): the window closes at once, saving what it can; what it
    // cannot save is told on stderr, and open boxes close. A name query still open enters the
    // score under what was typed so far.
    void EndSession() override;

    int Left() const { return x(); }
    int Top() const { return y(); }
    QWidget *ActiveControl() const;
    bool AutoSize() const;
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    QString Caption() const { return windowTitle(); }
    int ClientHeight() const;
    int ClientWidth() const;
    TColor Color() const { return color_; }
    TFont *Font() const { return font_; }
    TMainMenu *Menu() const { return menu_; }
    TPosition Position() const { return position_; }
    bool Visible() const { return isVisible(); }

    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetActiveControl(QWidget *control);
    void SetAutoSize(bool on);
    void SetBorderStyle(TFormBorderStyle style);
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    void SetClientHeight(int height);
    void SetClientWidth(int width);
    void SetColor(TColor color);
    void SetMenu(TMainMenu *menu);
    void SetPosition(TPosition position) { position_ = position; }
    // The window is shown by whoever runs it, once it has been created.
    void SetVisible(bool on);

    // The area below the menu bar that holds the game control.
    TClientArea *ClientArea() const { return client_; }
    // The components the settings file holds: the controls of the client area, then the rest.
    Q_INVOKABLE QObjectList StoredComponents() const;
    // The landing shadow and the shapes' marks, as the Settings menu shows them: held in memory
    // for whoever keeps the player's options, and set on each game control the window builds.
    TDrawingAidsMenu &DrawingAids() const { return *drawingAids_; }
    // The last finished game and the File menu's items for it.
    const TLastGame &LastGame() const { return lastGame_; }
    TLastGameMenu &LastGameMenu() const { return *lastGameMenu_; }
    // The game controllers, which act as the keys do while the window is active. They watch for
    // pads once the control's first frame is painted and start SDL when one may be there; this
    // call starts it at once.
    TPadInput &Pads() { return pads_.Started(); }
    // The player's options beyond the settings file, as read from the options file at start.
    const TOptions &Options() const { return playerOptions_.Options(); }
    // Uses the options at once and saves them to the options file; a failed save is told.
    void SetOptions(const TOptions &options);
    // Settings > Controls.
    void EditControls();

    // What the application does when it becomes idle: update the actions. Not inside itself: an
    // update that opens a box runs an event loop that becomes idle too.
    void UpdateActions();

    // The components and fields, named as in the description.
    TDravexBrikon *kt = nullptr;
    TMainMenu *mn = nullptr;
    TMenuItem *File1 = nullptr, *NewGame1 = nullptr, *EndGame1 = nullptr, *N2 = nullptr,
              *Top10 = nullptr, *Exit1 = nullptr;
    TMenuItem *Settings1 = nullptr, *Pause1 = nullptr, *N3 = nullptr;
    TMenuItem *Speed1 = nullptr, *N011 = nullptr, *N0251 = nullptr, *N051 = nullptr,
              *N0751 = nullptr, *N11 = nullptr;
    TMenuItem *Blocksize1 = nullptr, *N81 = nullptr, *N161 = nullptr, *N241 = nullptr;
    TMenuItem *ShapesColorSet1 = nullptr, *Brighter1 = nullptr, *Bright1 = nullptr,
              *Dark1 = nullptr, *Fullyrandom1 = nullptr;
    TMenuItem *Shapeswithgradient1 = nullptr, *Framedblocks1 = nullptr,
              *Highlightshapepath1 = nullptr;
    TMenuItem *Backgroundcolor1 = nullptr, *Black1 = nullptr, *Maroon1 = nullptr,
              *Green1 = nullptr, *Navy1 = nullptr;
    TMenuItem *Playsounds1 = nullptr, *About1 = nullptr;
    TActionList *acts = nullptr;
    TAction *acPause = nullptr, *acEnd = nullptr;

  public slots:
    void FormCreate(QObject *Sender);
    void FormClose(QObject *Sender);
    void ktGameOver(QObject *Sender);
    void NewGame1Click(QObject *Sender);
    void acEndExecute(QObject *Sender);
    void acPauseExecute(QObject *Sender);
    void acPauseUpdate(QObject *Sender);
    void Top10Click(QObject *Sender);
    void Exit1Click(QObject *Sender);
    void About1Click(QObject *Sender);
    void N011Click(QObject *Sender);
    void N0251Click(QObject *Sender);
    void N051Click(QObject *Sender);
    void N0751Click(QObject *Sender);
    void N11Click(QObject *Sender);
    void N81Click(QObject *Sender);
    void N161Click(QObject *Sender);
    void N241Click(QObject *Sender);
    void Brighter1Click(QObject *Sender);
    void Bright1Click(QObject *Sender);
    void Dark1Click(QObject *Sender);
    void Fullyrandom1Click(QObject *Sender);
    void Black1Click(QObject *Sender);
    void Maroon1Click(QObject *Sender);
    void Green1Click(QObject *Sender);
    void Navy1Click(QObject *Sender);
    void Shapeswithgradient1Click(QObject *Sender);
    void Framedblocks1Click(QObject *Sender);
    void Highlightshapepath1Click(QObject *Sender);
    void Playsounds1Click(QObject *Sender);

  protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void DestroyComponents();
    // Shows the components as they now are: menu bar, action keys, client size.
    void ComponentsBuilt();
    void LoadSettings();
    TWindowCommands WindowCommands() const;
    TOptionTargets OptionTargets() const;

    std::unique_ptr<TDialogs> dialogs_;
    TSaveFailures saveFailures_{*dialogs_};
    TComponentClasses classes_;
    TEventBindings describedBindings_; // all that the settings file may bind
    TClientArea *client_;
    TFont *font_;
    QPointer<TMainMenu> menu_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TColor color_ = clBtnFace;
    bool oldCreateOrder_ = false;
    TPosition position_ = poDesigned;
    TNotifyEvent onClose_, onCreate_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    TGameScores scores_;
    TSharedScoreFile scoreFile_{scores_, kScoreFile};
    TReplayRecorder recorder_;
    TLastGame lastGame_{kScoreFile, recorder_};
    THighScoreEntry scoreEntry_{
        {scores_, scoreFile_, kScoreFile, recorder_, lastGame_}, *dialogs_, saveFailures_};
    TDrawingAidsMenu *drawingAids_;
    TLastGameMenu *lastGameMenu_;
    bool created_ = false;
    bool creating_ = false;
    bool buildingComponents_ = false; // ComponentsBuilt follows
    TCloseSequence close_{{[this] { scoreEntry_.KeepQueriedEntry(); }, [this] { onClose_(this); },
                           [this] { scoreEntry_.SaveUnsaved(); }}};
    bool updatingActions_ = false;
    QAction *controlsItem_; // Settings > Controls, which the settings file does not hold
    TPlayerOptions playerOptions_;
    TWindowPads pads_;
};
