#include "app/window/stored/GameFormClasses.h"

#include "app/menus/Action.h"
#include "app/window/ClientArea.h"
#include "app/window/GameForm.h"
#include "app/menus/MenuItem.h"
#include "game/control/DravexBrikon.h"

namespace {

// A creator that builds T only inside a holder of one of the classes `Holders`.
template <class T, class... Holders> TComponentClasses::Creator Inside() {
    return [](QObject *holder) -> QObject * {
        if (holder == nullptr || !(qobject_cast<Holders *>(holder) || ...))
            return nullptr;
        return new T(holder);
    };
}

} // namespace

TComponentClasses GameFormClasses() {
    TComponentClasses classes;
    // One game control: each holds pictures of up to the largest board at the largest blocks,
    // a sound worker and a timer, and repaints at every property a file sets.
    classes.Add("TDravexBrikon", [](QObject *holder) -> QObject * {
        auto *form = qobject_cast<TGameForm *>(holder);
        if (form == nullptr ||
            form->ClientArea()->findChild<TDravexBrikon *>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
            return nullptr;
        return new TDravexBrikon(form->ClientArea());
    });
    classes.Add("TMainMenu", Inside<TMainMenu, TGameForm>());
    classes.Add("TMenuItem", Inside<TMenuItem, TMainMenu, TMenuItem>());
    classes.Add("TActionList", Inside<TActionList, TGameForm>());
    classes.Add("TAction", Inside<TAction, TActionList>());
    return classes;
}
