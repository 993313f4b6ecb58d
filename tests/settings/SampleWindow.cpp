/*
 * Builds the sample window that the tests write, read and compare. SampleClasses registers the
 * component classes, and BuildSampleWindow fills an empty window through two helpers that name
 * each object and bind its handler. Parents own what is created under them, and their child order
 * is the order in the written file, so moving a creation changes the bytes. Handlers reach Record,
 * whose list shows which ones ran and for whom.
 */
#include "SampleWindow.h"

#include <utility>

TSampleControl::TSampleControl(QObject *owner)
    : QObject(owner), background(new TSampleGradient(this)), font(new TSampleFont(this)) {
    // Replaces the font's own clWindowText, so the control's font differs from the window's from
    // the start.
    font->color = clWhite;
    new QObject(this); // an internal helper that is not a component
}

TSampleWindow::TSampleWindow(QObject *owner)
    : QSampleToolkitWindow(owner), font(new TSampleFont(this)) {}

// Adds one entry such as "ktGameOver:kt"; a null sender leaves nothing after the colon.
void TSampleWindow::Record(const char *handler, QObject *sender) {
    calls.append(QString::fromLatin1(handler) + ':' +
                 (sender == nullptr ? QString() : sender->objectName()));
}

// The gradient and the font are left out on purpose: they are written as dotted properties of
// their owner, such as Font.Color, not as components.
TComponentClasses SampleClasses() {
    TComponentClasses classes;
    classes.Add<TSampleControl>();
    classes.Add<TSampleMenu>();
    classes.Add<TSampleMenuItem>();
    classes.Add<TSampleActionList>();
    classes.Add<TSampleAction>();
    return classes;
}

namespace {

template <class T> T *Named(QObject *owner, const char *name) {
    auto *object = new T(owner);
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

TSampleMenuItem *Item(QObject *owner, const char *name, const char *caption, TSampleWindow &window,
                      const char *handler) {
    auto *item = Named<TSampleMenuItem>(owner, name);
    item->caption = QString::fromLatin1(caption);
    // A null handler leaves the event unset, and an unset event is not written.
    if (handler != nullptr)
        item->onClick = TNotifyEvent::Bind(&window, handler);
    return item;
}

} // namespace

void BuildSampleWindow(TSampleWindow &window) {
    window.setObjectName(QStringLiteral("GameForm"));
    window.autoSize = true;
    window.borderStyle = TSampleWindow::bsToolWindow;
    window.caption = QStringLiteral("Dravex Brikon");
    window.color = clBlack;
    window.onClose = TNotifyEvent::Bind(&window, "FormClose");
    window.onCreate = TNotifyEvent::Bind(&window, "FormCreate");

    window.kt = Named<TSampleControl>(&window, "kt");
    window.kt->background->angle = -150;
    window.kt->background->color2 = 0x464646;
    window.kt->onGameOver = TNotifyEvent::Bind(&window, "ktGameOver");

    window.mn = Named<TSampleMenu>(&window, "mn");
    window.mn->left = 72;
    window.mn->top = 200;
    window.menu = window.mn;
    auto *file = Item(window.mn, "File1", "File", window, nullptr);
    Item(file, "NewGame1", "New Game", window, "NewGame1Click")->shortCut = 113;
    // Its caption stays empty because the action bound at the end supplies it.
    auto *endGame = Item(file, "EndGame1", "", window, nullptr);
    Item(file, "N2", "-", window, nullptr);
    auto *speed = Item(window.mn, "Speed1", "Speed", window, nullptr);
    // Only the first element spells out its type; the braced ones after it take that type from it.
    for (auto [name, caption] : {std::pair{"N011", "0.1"}, {"N051", "0.5"}, {"N11", "1"}}) {
        auto *radio = Item(speed, name, caption, window, nullptr);
        radio->autoCheck = true;
        radio->radioItem = true;
    }
    window.N051 = speed->findChild<TSampleMenuItem *>(QStringLiteral("N051"));
    window.N051->checked = true;
    window.N051->onClick = TNotifyEvent::Bind(&window, "N051Click");

    window.acts = Named<TSampleActionList>(&window, "acts");
    window.acts->left = 40;
    window.acts->top = 200;
    auto *pause = Named<TSampleAction>(window.acts, "acPause");
    pause->caption = QStringLiteral("Pause");
    pause->shortCut = 32;
    pause->onExecute = TNotifyEvent::Bind(&window, "acPauseExecute");
    pause->onUpdate = TNotifyEvent::Bind(&window, "acPauseUpdate");
    auto *end = Named<TSampleAction>(window.acts, "acEnd");
    end->caption = QStringLiteral("Finish Game");
    end->enabled = false;
    end->onUpdate = TNotifyEvent::Bind(&window, "acPauseUpdate");
    // Bound last because the action must exist first. The menu is created before the action list,
    // so in the file this reference names a component that comes later.
    endGame->action = end;
}
