#pragma once

#include "app/menus/Action.h"
#include "app/menus/ShortCut.h"
#include "common/NotifyEvent.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// One item of the menu bar, with its sub-items as its children. It keeps the stored state and
// shows it through a Qt action, which the menu bar built from it holds. An item bound to an
// action is shown by that action's Qt action and takes caption, key, state and command from it.
// A caption of "-" makes a separator line.
class TMenuItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(TAction *Action READ Action WRITE SetAction)
    Q_PROPERTY(bool AutoCheck READ AutoCheck WRITE SetAutoCheck)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool RadioItem READ RadioItem WRITE SetRadioItem)
    Q_PROPERTY(int ShortCut READ ShortCut WRITE SetShortCut)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)
    Q_CLASSINFO("Default.AutoCheck", "False")
    Q_CLASSINFO("Default.Checked", "False")
    Q_CLASSINFO("Default.RadioItem", "False")
    Q_CLASSINFO("Default.ShortCut", "0")
    Q_CLASSINFO("Stored.AutoCheck", "IsUnbound")
    Q_CLASSINFO("Stored.Caption", "IsUnbound")
    Q_CLASSINFO("Stored.Checked", "IsUnbound")
    Q_CLASSINFO("Stored.ShortCut", "IsUnbound")
    Q_CLASSINFO("Stored.OnClick", "IsUnbound")

  public:
    explicit TMenuItem(QObject *owner = nullptr);

    TAction *Action() const { return action_; }
    bool AutoCheck() const { return autoCheck_; }
    QString Caption() const { return caption_; }
    bool Checked() const { return checked_; }
    bool RadioItem() const { return radioItem_; }
    TShortCut ShortCut() const { return shortCut_; }
    TNotifyEvent OnClick() const { return onClick_; }
    void SetAction(TAction *action);
    void SetAutoCheck(bool on);
    void SetCaption(const QString &caption);
    // Marking a radio item, or making a marked item a radio item, clears the marks of the other
    // radio items beside it. Linear in those items: the settings file bounds their number.
    void SetChecked(bool on);
    void SetRadioItem(bool on);
    void SetShortCut(TShortCut shortCut);
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    Q_INVOKABLE bool IsUnbound() const { return action_.isNull(); }

    // A click: a bound item runs its action; otherwise an AutoCheck item switches its mark, then
    // OnClick runs.
    void Click();

    // The sub-items, in menu order.
    QList<TMenuItem *> Items() const { return findChildren<TMenuItem *>(Qt::FindDirectChildrenOnly); }

    // Keys that the item shows and takes in place of its stored ShortCut, which stays as stored;
    // none gives the stored one back.
    void SetShownKeys(std::optional<QList<QKeySequence>> keys);
    // The menu that shows the sub-items, while the item shows as a submenu.
    QMenu *Submenu() const;

    // Adds the item, and its sub-items as a submenu, to a menu bar or menu.
    void AddTo(QWidget *menu);

    // The Qt action that shows the item in a menu (a submenu's: its menu()).
    QAction *Shown() const;

  private:
    void ShowState();
    void ClearOtherMarks();
    // After a click, whose marks Qt may have switched in the whole radio group.
    void ShowSiblingStates();

    QPointer<TAction> action_;
    bool autoCheck_ = false;
    QString caption_;
    bool checked_ = false;
    bool radioItem_ = false;
    TShortCut shortCut_ = 0;
    std::optional<QList<QKeySequence>> shownKeys_;
    TNotifyEvent onClick_;
    QAction *qtAction_;
    QPointer<QAction> submenuAction_; // set while the item shows as a submenu
};

// The menu bar's items; only a designer position of its own.
class TMainMenu : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left MEMBER left_)
    Q_PROPERTY(int Top MEMBER top_)

  public:
    explicit TMainMenu(QObject *owner = nullptr) : QObject(owner) {}

    QList<TMenuItem *> Items() const { return findChildren<TMenuItem *>(Qt::FindDirectChildrenOnly); }

    // A Qt menu bar that shows the items; the caller owns it.
    QMenuBar *CreateMenuBar() const;

  private:
    int left_ = 0;
    int top_ = 0;
};
