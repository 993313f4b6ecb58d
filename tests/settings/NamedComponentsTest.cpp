// A holder that names its components itself: here a window whose control sits in an inner area,
// as the game's window keeps its control below the menu bar.

#include "SampleWindow.h"

#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <gtest/gtest.h>

namespace {

class TAreaWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(TSampleMenu *Menu MEMBER menu)
    Q_PROPERTY(TSampleControl *kt MEMBER kt STORED false)
    Q_CLASSINFO("Components", "Listed")

  public:
    // The area is itself a child of the window, so Listed returns it among the window's own
    // children. It is a plain QObject, a class AreaClasses does not register, so it does not
    // become a component.
    explicit TAreaWindow(QObject *owner = nullptr) : QObject(owner), area(new QObject(this)) {}

    // The area's components first, then the window's own.
    Q_INVOKABLE QObjectList Listed() const { return area->children() + children(); }

    QObject *area;
    TSampleMenu *menu = nullptr;
    TSampleControl *kt = nullptr;
};

// Names no method of the declared kind.
class TMisdeclaredWindow : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Components", "Missing")

  public:
    using QObject::QObject;
};

TComponentClasses AreaClasses() {
    TComponentClasses classes;
    // The creator is handed the holder and picks the parent itself, here the inner area. A holder
    // of another class yields null instead of a component.
    classes.Add("TSampleControl", [](QObject *holder) -> QObject * {
        auto *window = qobject_cast<TAreaWindow *>(holder);
        return window == nullptr ? nullptr : new TSampleControl(window->area);
    });
    classes.Add<TSampleMenu>();
    return classes;
}

TEST(NamedComponents, AreWrittenInTheirOrderAndReadBackWhereTheCreatorPutsThem) {
    TAreaWindow window;
    window.setObjectName(QStringLiteral("GameForm"));
    window.menu = new TSampleMenu(&window); // created before the control, listed after it
    window.menu->setObjectName(QStringLiteral("mn"));
    auto *kt = new TSampleControl(window.area);
    kt->setObjectName(QStringLiteral("kt"));
    // Differs from the constructor's 500, so the check on the copy cannot pass unless the value
    // was read.
    kt->speed = 250;
    const QByteArray file = WriteWindowResource(&window, AreaClasses());
    EXPECT_LT(file.indexOf("TSampleControl"), file.indexOf("TSampleMenu"));

    TAreaWindow copy;
    ReadWindowResource(file, &copy, AreaClasses());
    ASSERT_NE(copy.kt, nullptr);
    EXPECT_EQ(copy.kt->parent(), copy.area);
    EXPECT_EQ(copy.kt->speed, 250);
    EXPECT_EQ(copy.menu->parent(), &copy);
    // Equal bytes show that the names, the order and the Menu reference survived too, which the
    // checks above leave open.
    EXPECT_EQ(WriteWindowResource(&copy, AreaClasses()), file);
}

TEST(NamedComponents, ACreatorMustKeepTheComponentWithinTheHolder) {
    TAreaWindow window;
    window.setObjectName(QStringLiteral("GameForm"));
    new TSampleMenu(&window);
    const QByteArray file = WriteWindowResource(&window, AreaClasses());

    TComponentClasses outside = AreaClasses();
    QObject elsewhere;
    // Adding the name again puts this creator in place of the one from AreaClasses. Its menu
    // belongs to an object outside the copy's tree, which the read has to refuse.
    outside.Add("TSampleMenu", [&elsewhere](QObject *) { return new TSampleMenu(&elsewhere); });
    TAreaWindow copy;
    EXPECT_THROW(ReadWindowResource(file, &copy, outside), Exception);
}

TEST(NamedComponents, AMisdeclaredListFailsTheWrite) {
    TMisdeclaredWindow window;
    // The class info names a method the class does not declare; the write throws instead of
    // falling back on the child list.
    EXPECT_THROW(WriteWindowResource(&window, SampleClasses()), Exception);
}

} // namespace

#include "NamedComponentsTest.moc"
