/*
 * Builds the default contents of the main window in code: its properties, the game control, the
 * menu and the two actions. The menu comes from a constant table, one row per item, and handlers
 * are given by name and bound to the form. Components are registered on the form under their
 * object names, and later steps find them again by those names, so the names tie the parts
 * together. The menu and the actions are built first; only then are the items that stand for an
 * action joined to it.
 */
#include "app/window/stored/GameFormDescription.h"

#include "app/menus/Action.h"
#include "app/menus/MenuItem.h"
#include "common/NotifyEvent.h"
#include "game/control/DravexBrikon.h"
#include "graphics/Color.h"
#include "graphics/Font.h"

#include <QMainWindow>
#include <QVariant>

namespace {

// Submenu, Command and Separator are built alike: a separator differs only by its "-" caption, and
// a submenu only in that other rows name it as their parent. Radio, Check and Bound change what
// BuildMenu does.
enum class TItemKind { Submenu, Command, Separator, Radio, Check, Bound };

// One menu item: `under` names the item it belongs to (null: the menu bar itself); a bound item
// names its action in place of the caption.
struct TItemRow {
    // Becomes both the object name and the form property, so it must be unique in the table.
    const char *name;
    const char *under;
    const char *caption;
    // 0 where the row sets no key.
    int shortCut;
    TItemKind kind;
    bool marked;
    // Name of a handler on the form, or null for a row that does nothing of its own when clicked.
    const char *onClick;
};

using enum TItemKind;

// Windows virtual-key codes, not Qt::Key values: the two agree for the space bar (32) but not for
// the function keys.
constexpr int kF1 = 112, kF2 = 113, kF10 = 121, kF12 = 123, kSpace = 32;

// In menu order.
constexpr TItemRow kItems[] = {
    {"File1", nullptr, "File", 0, Submenu, false, nullptr},
    {"NewGame1", "File1", "New Game", kF2, Command, false, "NewGame1Click"},
    {"EndGame1", "File1", "acEnd", 0, Bound, false, nullptr},
    {"N2", "File1", "-", 0, Separator, false, nullptr},
    {"Top10", "File1", "Top10 players", kF12, Command, false, "Top10Click"},
    {"Exit1", "File1", "Exit", kF10, Command, false, "Exit1Click"},
    {"Settings1", nullptr, "Settings", 0, Submenu, false, nullptr},
    {"Pause1", "Settings1", "acPause", 0, Bound, false, nullptr},
    {"N3", "Settings1", "-", 0, Separator, false, nullptr},
    {"Speed1", "Settings1", "Speed", 0, Submenu, false, nullptr},
    {"N011", "Speed1", "0.1", 0, Radio, false, "N011Click"},
    {"N0251", "Speed1", "0.25", 0, Radio, false, "N0251Click"},
    {"N051", "Speed1", "0.5", 0, Radio, true, "N051Click"},
    {"N0751", "Speed1", "0.75", 0, Radio, false, "N0751Click"},
    {"N11", "Speed1", "1", 0, Radio, false, "N11Click"},
    {"Blocksize1", "Settings1", "Block size", 0, Submenu, false, nullptr},
    {"N81", "Blocksize1", "8", 0, Radio, false, "N81Click"},
    {"N161", "Blocksize1", "16", 0, Radio, true, "N161Click"},
    {"N241", "Blocksize1", "24", 0, Radio, false, "N241Click"},
    {"ShapesColorSet1", "Settings1", "Shapes color set", 0, Submenu, false, nullptr},
    {"Brighter1", "ShapesColorSet1", "Brighter", 0, Radio, false, "Brighter1Click"},
    {"Bright1", "ShapesColorSet1", "Bright", 0, Radio, true, "Bright1Click"},
    {"Dark1", "ShapesColorSet1", "Dark", 0, Radio, false, "Dark1Click"},
    {"Fullyrandom1", "ShapesColorSet1", "Fully random", 0, Radio, false, "Fullyrandom1Click"},
    {"Shapeswithgradient1", "Settings1", "Shapes with gradient", 0, Check, true,
     "Shapeswithgradient1Click"},
    {"Framedblocks1", "Settings1", "Framed blocks", 0, Check, true, "Framedblocks1Click"},
    {"Highlightshapepath1", "Settings1", "Highlight shape path", 0, Check, true,
     "Highlightshapepath1Click"},
    {"Backgroundcolor1", "Settings1", "Background color set", 0, Submenu, false, nullptr},
    {"Black1", "Backgroundcolor1", "Black", 0, Radio, true, "Black1Click"},
    {"Maroon1", "Backgroundcolor1", "Maroon", 0, Radio, false, "Maroon1Click"},
    {"Green1", "Backgroundcolor1", "Green", 0, Radio, false, "Green1Click"},
    {"Navy1", "Backgroundcolor1", "Navy", 0, Radio, false, "Navy1Click"},
    {"Playsounds1", "Settings1", "Play sounds", 0, Check, true, "Playsounds1Click"},
    {"About1", nullptr, "About", kF1, Command, false, "About1Click"},
};

// A component named `name`, bound to the window's field of that name.
template <class T, class Owner> T *Component(QMainWindow &form, Owner *owner, const char *name) {
    // The owner becomes the QObject parent: it deletes the component, and findChild on the form or
    // the menu reaches it through that chain.
    auto *component = new T(owner);
    component->setObjectName(QString::fromLatin1(name));
    // The variant holds exactly a T pointer, which is the type a reader of the property has to
    // expect.
    form.setProperty(name, QVariant::fromValue(component));
    return component;
}

TNotifyEvent Handler(QMainWindow &form, const char *name) {
    return TNotifyEvent::Bind(&form, name);
}

void BuildGameControl(QMainWindow &form) {
    // Parented to the central widget, not the form, so the form must have its central widget by
    // now.
    TDravexBrikon *kt = Component<TDravexBrikon>(form, form.centralWidget(), "kt");
    kt->SetLeft(0);
    kt->SetTop(0);
    kt->SetWidth(10);
    kt->SetHeight(22);
    kt->Background()->SetAngle(-150);
    kt->Background()->SetColor1(clBlack);
    kt->Background()->SetColor2(0x464646);
    kt->SetGameScore(0);
    // These defaults and the marked rows of kItems are written separately and have to agree: 16
    // here goes with the marked "16" row, fcsBright with "Bright", and the true flags with the
    // marked Check rows. Change both together.
    kt->SetBlockSize(16);
    kt->SetSpeed(500);
    kt->SetLinesDown(0);
    kt->SetSeparator(clGray);
    kt->SetGradient(true);
    kt->SetHighlightPath(true);
    kt->SetFramedBlock(true);
    kt->SettxtScore(QStringLiteral("Score"));
    kt->SettxtStart(QStringLiteral("Press \"F2\" key to start"));
    kt->SettxtPaused(QStringLiteral("Paused"));
    kt->SettxtOver(QStringLiteral("Game Over!"));
    kt->SettxtNext(QStringLiteral("Next shape:"));
    kt->SetsndBlock(QStringLiteral("sndBlock.mp3"));
    kt->SetsndLine(QStringLiteral("sndLine.mp3"));
    kt->SetsndGameOver(QStringLiteral("sndOver.mp3"));
    kt->SetPlaySound(true);
    kt->SetFigColorSet(fcsBright);
    kt->SetOnGameOver(Handler(form, "ktGameOver"));
    kt->Font()->SetCharset(TFont::DEFAULT_CHARSET);
    kt->Font()->SetColor(clWhite);
    kt->Font()->SetHeight(-11);
    kt->Font()->SetName(QStringLiteral("Tahoma"));
    kt->Font()->SetStyle({});
}

void BuildMenu(QMainWindow &form) {
    TMainMenu *mn = Component<TMainMenu>(form, &form, "mn");
    mn->setProperty("Left", 72);
    mn->setProperty("Top", 200);
    // A parent row must stand before its children, since it is looked up among the items already
    // built. N051, for example, finds Speed1, which was itself placed under Settings1; the search
    // from the menu goes through all levels.
    for (const TItemRow &row : kItems) {
        QObject *under = row.under == nullptr
                             ? static_cast<QObject *>(mn)
                             : mn->findChild<TMenuItem *>(QString::fromLatin1(row.under));
        auto *item = Component<TMenuItem>(form, under, row.name);
        // The caption of such a row is an action's name, such as acEnd, and must not be shown as
        // text. Its shortcut, mark and handler columns are not read either.
        if (row.kind == Bound)
            continue; // bound once the actions exist
        item->SetCaption(QString::fromLatin1(row.caption));
        item->SetShortCut(row.shortCut);
        if (row.kind == Radio || row.kind == Check)
            item->SetAutoCheck(true);
        // A Check row thus toggles by itself without being a radio item, while a Radio row gets
        // both settings.
        item->SetRadioItem(row.kind == Radio);
        item->SetChecked(row.marked);
        if (row.onClick != nullptr)
            item->SetOnClick(Handler(form, row.onClick));
    }
}

void BuildActions(QMainWindow &form) {
    TActionList *acts = Component<TActionList>(form, &form, "acts");
    acts->setProperty("Left", 40);
    acts->setProperty("Top", 200);
    TAction *pause = Component<TAction>(form, acts, "acPause");
    pause->SetCaption(QStringLiteral("Pause"));
    pause->SetShortCut(kSpace);
    pause->SetOnExecute(Handler(form, "acPauseExecute"));
    pause->SetOnUpdate(Handler(form, "acPauseUpdate"));
    TAction *end = Component<TAction>(form, acts, "acEnd");
    end->SetCaption(QStringLiteral("Finish Game"));
    end->SetOnExecute(Handler(form, "acEndExecute"));
    // Both actions share one update handler.
    end->SetOnUpdate(Handler(form, "acPauseUpdate"));
}

} // namespace

// Expects a form that already has a central widget and a "Font" property holding a TFont, since
// both are used without a check.
void BuildGameFormDescription(QMainWindow &form) {
    form.setObjectName(QStringLiteral("GameForm"));
    // Properties are set by string, so a misspelt name still compiles: Qt then keeps the value as
    // a dynamic property under that name.
    form.setProperty("Left", 0);
    form.setProperty("Top", 0);
    form.setProperty("AutoSize", true);
    form.setProperty("BorderStyle", QStringLiteral("bsToolWindow"));
    form.setProperty("Caption", QStringLiteral("Dravex Brikon"));
    form.setProperty("ClientHeight", 352);
    form.setProperty("ClientWidth", 230);
    form.setProperty("Color", QVariant::fromValue(clBlack));
    TFont *font = form.property("Font").value<TFont *>();
    font->SetCharset(TFont::DEFAULT_CHARSET);
    font->SetColor(clWindowText);
    font->SetHeight(-11);
    font->SetName(QStringLiteral("Tahoma"));
    font->SetStyle({});
    form.setProperty("OldCreateOrder", false);
    form.setProperty("Position", QStringLiteral("poScreenCenter"));
    form.setProperty("OnClose", QVariant::fromValue(Handler(form, "FormClose")));
    form.setProperty("OnCreate", QVariant::fromValue(Handler(form, "FormCreate")));
    form.setProperty("PixelsPerInch", 96);
    form.setProperty("TextHeight", 13);

    BuildGameControl(form);
    BuildMenu(form);
    BuildActions(form);
    // Joins EndGame1 to acEnd and Pause1 to acPause. Both lookups are used unchecked, so a Bound
    // row must name an action that BuildActions creates.
    for (const TItemRow &row : kItems)
        if (row.kind == Bound)
            form.findChild<TMenuItem *>(QString::fromLatin1(row.name))
                ->SetAction(form.findChild<TAction *>(QString::fromLatin1(row.caption)));
    // Reads back the menu that Component stored under "mn", so it can only follow BuildMenu.
    form.setProperty("Menu", form.property("mn"));
}
