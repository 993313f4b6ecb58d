/*
 * Keeps the stored state of the menu items and mirrors it in Qt actions. The setters for caption,
 * marks and keys change a field and then have ShowState write the whole state out. CreateMenuBar
 * walks the items through AddTo, which settles whether each shows as a submenu, and clicks come
 * back from Qt through Click.
 */
#include "app/menus/MenuItem.h"

#include "app/menus/Action.h"
#include "app/menus/LatinBarHeight.h"
#include "app/menus/ShownCaptions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

TMenuItem::TMenuItem(QObject *owner) : QObject(owner), qtAction_(new QAction(this)) {
    connect(qtAction_, &QAction::triggered, this, [this] { Click(); });
}

// The order matters: an item with a submenu shows as that submenu even when it is bound to an
// action.
QAction *TMenuItem::Shown() const {
    if (submenuAction_)
        return submenuAction_;
    if (action_)
        return action_->QtAction();
    return qtAction_;
}

// Qt switches a checkable action's mark itself; the item's own mark is the one shown.
void TMenuItem::ShowState() {
    const bool separator = caption_ == QLatin1String("-");
    qtAction_->setText(separator ? QString() : ShownCaption(caption_));
    qtAction_->setSeparator(separator);
    // An empty list in shownKeys_ leaves the item without a key; only an unset one falls back to
    // the stored shortcut.
    qtAction_->setShortcuts(shownKeys_.value_or(QList{ShortCutToKeySequence(shortCut_)}));
    // Only a checkable action shows a mark, so a marked item counts as checkable even if it is
    // neither AutoCheck nor radio.
    qtAction_->setCheckable(autoCheck_ || radioItem_ || checked_);
    qtAction_->setChecked(checked_);
    if (submenuAction_)
        submenuAction_->setText(ShownCaption(caption_));
}

void TMenuItem::ShowSiblingStates() {
    if (parent() == nullptr)
        return ShowState();
    for (TMenuItem *item : parent()->findChildren<TMenuItem *>(Qt::FindDirectChildrenOnly))
        item->ShowState();
}

void TMenuItem::SetAction(TAction *action) {
    action_ = action;
}

void TMenuItem::SetAutoCheck(bool on) {
    autoCheck_ = on;
    ShowState();
}

void TMenuItem::SetCaption(const QString &caption) {
    caption_ = caption;
    ShowState();
}

void TMenuItem::SetChecked(bool on) {
    checked_ = on;
    if (on && radioItem_)
        ClearOtherMarks();
    ShowState();
}

// A file stores Checked before RadioItem, so this is where its marks meet the group.
void TMenuItem::SetRadioItem(bool on) {
    radioItem_ = on;
    if (on && checked_)
        ClearOtherMarks();
    ShowState();
}

void TMenuItem::ClearOtherMarks() {
    if (parent() == nullptr)
        return;
    for (TMenuItem *other : parent()->findChildren<TMenuItem *>(Qt::FindDirectChildrenOnly))
        if (other != this && other->radioItem_ && other->checked_) {
            other->checked_ = false;
            other->ShowState();
        }
}

void TMenuItem::SetShownKeys(std::optional<QList<QKeySequence>> keys) {
    shownKeys_ = std::move(keys);
    ShowState();
}

QMenu *TMenuItem::Submenu() const {
    return submenuAction_ ? submenuAction_->menu() : nullptr;
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
    shortCut_ = shortCut;
    ShowState();
}

void TMenuItem::Click() {
    // A bound item leaves its own mark and OnClick untouched.
    if (action_) {
        action_->Execute();
        return;
    }
    if (autoCheck_)
        SetChecked(!checked_);
    // Puts back the marks Qt switched, before the handler runs. An unmarked radio item without
    // AutoCheck is marked by Qt on the click and unmarked here; it ends up marked only if onClick_
    // calls SetChecked(true).
    ShowSiblingStates();
    onClick_(this);
}

void TMenuItem::AddTo(QWidget *menu) {
    QList<TMenuItem *> items = Items();
    if (items.isEmpty()) {
        submenuAction_ = nullptr;
        menu->addAction(Shown());
        return;
    }
    auto *submenu = new QMenu(ShownCaption(caption_), menu);
    submenuAction_ = submenu->menuAction();
    // The radio items of one submenu form one group; Qt draws their marks as radio marks.
    auto *radios = new QActionGroup(submenu);
    // Lets the group have no mark at all, as the stored state may.
    radios->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (TMenuItem *item : items) {
        item->AddTo(submenu);
        // Bound items and submenus are shown by another action than qtAction_, so they stay out of
        // the group. AddTo must come first, as it sets submenuAction_.
        if (item->radioItem_ && !item->action_ && !item->submenuAction_)
            radios->addAction(item->qtAction_);
    }
    for (TMenuItem *item : items)
        item->ShowState(); // joining the group may have moved a mark
    menu->addAction(submenuAction_);
}

QMenuBar *TMainMenu::CreateMenuBar() const {
    auto *bar = new QMenuBar;
    // This measures the bar with a single item of its own, so it has to run before the real items
    // are added.
    HoldLatinHeight(*bar);
    for (TMenuItem *item : Items())
        item->AddTo(bar);
    return bar;
}
