#pragma once

// Small stand-ins for the window and its kinds of component: the same kinds of properties as the
// game's (integers of every size, colours, Booleans, enumerations, sets, texts, contained objects,
// events, references, nested children), none of the game. Shared by the tests and the fuzz target.

#include "app/settings/ComponentClasses.h"
#include "common/NotifyEvent.h"
#include "graphics/Color.h"

#include <QObject>
#include <QString>
#include <QStringList>

class TSampleGradient : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Angle MEMBER angle)
    Q_PROPERTY(TColor Color1 MEMBER color1)
    Q_PROPERTY(TColor Color2 MEMBER color2)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER onChange)
    Q_CLASSINFO("Type.Color1", "TColor")
    Q_CLASSINFO("Type.Color2", "TColor")

  public:
    explicit TSampleGradient(QObject *owner = nullptr) : QObject(owner) {}

    int angle = -135;
    TColor color1 = clBlack;
    TColor color2 = 0x595959;
    TNotifyEvent onChange;
};

class TSampleFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(TFontCharset Charset MEMBER charset)
    Q_PROPERTY(TColor Color MEMBER color)
    Q_PROPERTY(int Height MEMBER height)
    Q_PROPERTY(QString Name MEMBER name)
    Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)
    Q_CLASSINFO("Type.Color", "TColor")

  public:
    enum TFontCharset { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2 };
    Q_ENUM(TFontCharset)
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    explicit TSampleFont(QObject *owner = nullptr) : QObject(owner) {}

    TFontStyles Style() const { return style; }
    void SetStyle(TFontStyles value) { style = value; }

    TFontCharset charset = DEFAULT_CHARSET;
    TColor color = clWindowText;
    int height = -11;
    QString name = QStringLiteral("Tahoma");
    TFontStyles style;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSampleFont::TFontStyles)

// Like the game control: a contained gradient and font, and no defaults but Visible.
class TSampleControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(TSampleGradient *Background READ Background)
    Q_PROPERTY(int GameScore MEMBER gameScore)
    Q_PROPERTY(int BlockSize MEMBER blockSize)
    Q_PROPERTY(int Speed MEMBER speed)
    Q_PROPERTY(TColor Separator MEMBER separator)
    Q_PROPERTY(bool Gradient MEMBER gradient)
    Q_PROPERTY(QString txtScore MEMBER txtScore)
    Q_PROPERTY(QString txtLong MEMBER txtLong)
    Q_PROPERTY(QString txtWide MEMBER txtWide)
    Q_PROPERTY(qint8 Tiny MEMBER tiny)
    Q_PROPERTY(quint16 Word MEMBER word)
    Q_PROPERTY(qint64 Wide MEMBER wide)
    Q_PROPERTY(uint Mask MEMBER mask)
    Q_PROPERTY(TFigColorSet FigColorSet MEMBER figColorSet)
    Q_PROPERTY(TNotifyEvent OnGameOver MEMBER onGameOver)
    Q_PROPERTY(TSampleFont *Font READ Font)
    Q_PROPERTY(bool Visible MEMBER visible)
    Q_PROPERTY(int Level MEMBER level STORED false)
    Q_PROPERTY(int State READ State)
    Q_CLASSINFO("Type.Separator", "TColor")
    Q_CLASSINFO("Default.Visible", "True")
    Q_CLASSINFO("Range.BlockSize", "4..32")

  public:
    enum TFigColorSet { fcsBrighter, fcsBright, fcsDark, fcsFullyRandom };
    Q_ENUM(TFigColorSet)

    explicit TSampleControl(QObject *owner = nullptr);

    TSampleGradient *Background() const { return background; }
    TSampleFont *Font() const { return font; }
    int State() const { return 0; }

    TSampleGradient *background;
    TSampleFont *font;
    int gameScore = 0;
    int blockSize = 16;
    int speed = 500;
    TColor separator = clGray;
    bool gradient = true;
    QString txtScore = QStringLiteral("Score");
    QString txtLong;
    QString txtWide;
    qint8 tiny = 0;
    quint16 word = 0;
    qint64 wide = 0;
    uint mask = 0;
    TFigColorSet figColorSet = fcsBright;
    TNotifyEvent onGameOver;
    bool visible = true;
    int level = 0;
};

class TSampleAction : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER caption)
    Q_PROPERTY(bool Enabled MEMBER enabled)
    Q_PROPERTY(int ShortCut MEMBER shortCut)
    Q_PROPERTY(TNotifyEvent OnExecute MEMBER onExecute)
    Q_PROPERTY(TNotifyEvent OnUpdate MEMBER onUpdate)
    Q_CLASSINFO("Default.Enabled", "True")
    Q_CLASSINFO("Default.ShortCut", "0")

  public:
    explicit TSampleAction(QObject *owner = nullptr) : QObject(owner) {}

    QString caption;
    bool enabled = true;
    int shortCut = 0;
    TNotifyEvent onExecute;
    TNotifyEvent onUpdate;
};

// Its caption is stored only while it is not bound to an action, which supplies it.
class TSampleMenuItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(TSampleAction *Action MEMBER action)
    Q_PROPERTY(bool AutoCheck MEMBER autoCheck)
    Q_PROPERTY(QString Caption MEMBER caption)
    Q_PROPERTY(bool Checked MEMBER checked)
    Q_PROPERTY(bool RadioItem MEMBER radioItem)
    Q_PROPERTY(int ShortCut MEMBER shortCut)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER onClick)
    Q_CLASSINFO("Stored.Caption", "IsCaptionStored")
    Q_CLASSINFO("Default.AutoCheck", "False")
    Q_CLASSINFO("Default.Checked", "False")
    Q_CLASSINFO("Default.RadioItem", "False")
    Q_CLASSINFO("Default.ShortCut", "0")

  public:
    explicit TSampleMenuItem(QObject *owner = nullptr) : QObject(owner) {}

    Q_INVOKABLE bool IsCaptionStored() const { return action == nullptr; }

    TSampleAction *action = nullptr;
    bool autoCheck = false;
    QString caption;
    bool checked = false;
    bool radioItem = false;
    int shortCut = 0;
    TNotifyEvent onClick;
};

// A menu bar or an action list: only a designer position of its own.
class TSampleMenu : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left MEMBER left)
    Q_PROPERTY(int Top MEMBER top)

  public:
    explicit TSampleMenu(QObject *owner = nullptr) : QObject(owner) {}

    int left = 0;
    int top = 0;
};

class TSampleActionList : public TSampleMenu {
    Q_OBJECT

  public:
    using TSampleMenu::TSampleMenu;
};

// Stands in for a Qt base class such as QMainWindow (hence its Q): nothing it declares is stored
// or reachable from a file.
class QSampleToolkitWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Hidden MEMBER hidden)

  public:
    using QObject::QObject;

    int hidden = 7;

  public slots:
    void ToolkitSlot(QObject *) { hidden = 0; }
};

class TSampleWindow : public QSampleToolkitWindow {
    Q_OBJECT
    Q_PROPERTY(int Left MEMBER left)
    Q_PROPERTY(bool AutoSize MEMBER autoSize)
    Q_PROPERTY(TFormBorderStyle BorderStyle MEMBER borderStyle)
    Q_PROPERTY(QString Caption MEMBER caption)
    Q_PROPERTY(TColor Color MEMBER color)
    Q_PROPERTY(TSampleFont *Font READ Font)
    Q_PROPERTY(TSampleMenu *Menu MEMBER menu)
    Q_PROPERTY(TNotifyEvent OnClose MEMBER onClose)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER onCreate)
    Q_PROPERTY(TSampleControl *kt MEMBER kt STORED false)
    Q_PROPERTY(TSampleMenu *mn MEMBER mn STORED false)
    Q_PROPERTY(TSampleActionList *acts MEMBER acts STORED false)
    Q_PROPERTY(TSampleMenuItem *N051 MEMBER N051 STORED false)
    Q_CLASSINFO("Type.Color", "TColor")

  public:
    enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };
    Q_ENUM(TFormBorderStyle)

    explicit TSampleWindow(QObject *owner = nullptr);

    TSampleFont *Font() const { return font; }

    int left = 0;
    bool autoSize = false;
    TFormBorderStyle borderStyle = bsSizeable;
    QString caption;
    TColor color = clBtnFace;
    TSampleFont *font;
    TSampleMenu *menu = nullptr;
    TNotifyEvent onClose;
    TNotifyEvent onCreate;
    TSampleControl *kt = nullptr;
    TSampleMenu *mn = nullptr;
    TSampleActionList *acts = nullptr;
    TSampleMenuItem *N051 = nullptr;

    // The handlers record the calls they receive: their name and the sender's name.
    QStringList calls;

  public slots:
    void FormCreate(QObject *sender) { Record("FormCreate", sender); }
    void FormClose(QObject *sender) { Record("FormClose", sender); }
    void ktGameOver(QObject *sender) { Record("ktGameOver", sender); }
    void NewGame1Click(QObject *sender) { Record("NewGame1Click", sender); }
    void N051Click(QObject *sender) { Record("N051Click", sender); }
    void acPauseExecute(QObject *sender) { Record("acPauseExecute", sender); }
    void acPauseUpdate(QObject *sender) { Record("acPauseUpdate", sender); }
    void Reset() { calls.clear(); }

  signals:
    void Changed(QObject *sender);

  private:
    void Record(const char *handler, QObject *sender);
};

// The classes a sample window file may hold.
TComponentClasses SampleClasses();

// Gives an empty window the components and settings of a designed one: a control `kt`, a menu
// `mn` with nested items (one bound to a later action), an action list `acts`, and handlers.
void BuildSampleWindow(TSampleWindow &window);
