#include "app/window/stored/GameFormClasses.h"

#include "app/menus/Action.h"
#include "app/menus/MenuItem.h"
#include "game/control/DravexBrikon.h"

#include <QMainWindow>

namespace {

// The window, named as the file names it; the classes do not need to know more of it.
constexpr char kWindow[] = "TGameForm";

bool IsWindow(const QObject *holder) {
    return holder != nullptr && holder->inherits(kWindow);
}

// A creator that builds T only inside a holder of one of the classes `Holders`.
template <class T, class... Holders> TComponentClasses::Creator Inside() {
    return [](QObject *holder) -> QObject * {
        if (holder == nullptr || !(qobject_cast<Holders *>(holder) || ...))
            return nullptr;
        return new T(holder);
    };
}

template <class T> TComponentClasses::Creator InsideWindow() {
    return [](QObject *holder) -> QObject * { return IsWindow(holder) ? new T(holder) : nullptr; };
}

} // namespace

TComponentClasses GameFormClasses() {
    TComponentClasses classes;
    // One game control: each holds pictures of up to the largest board at the largest blocks,
    // a sound worker and a timer, and repaints at every property a file sets.
    classes.Add("TDravexBrikon", [](QObject *holder) -> QObject * {
        // Its client area is the window's central widget.
        QWidget *clientArea =
            IsWindow(holder) ? static_cast<QMainWindow *>(holder)->centralWidget() : nullptr;
        if (clientArea == nullptr || clientArea->findChild<TDravexBrikon *>(
                                         QString(), Qt::FindDirectChildrenOnly) != nullptr)
            return nullptr;
        return new TDravexBrikon(clientArea);
    });
    classes.Add("TMainMenu", InsideWindow<TMainMenu>());
    classes.Add("TMenuItem", Inside<TMenuItem, TMainMenu, TMenuItem>());
    classes.Add("TActionList", InsideWindow<TActionList>());
    classes.Add("TAction", Inside<TAction, TActionList>());
    return classes;
}
