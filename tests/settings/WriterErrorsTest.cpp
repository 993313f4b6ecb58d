/*
 * Checks that writing a window stops with an exact message when it holds something that cannot be
 * stored. Each case is a Refusal: the test builds a sample window, lets the case spoil it, writes
 * it and compares the exception's text. Small QObject classes declared here supply faulty property
 * declarations that the sample classes lack; OddClasses registers them. As they use Q_OBJECT
 * inside a source file, the moc output has to be included at its end.
 */
#include "SampleWindow.h"

#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

class TOddPoint : public QObject {
    Q_OBJECT
    Q_PROPERTY(QPoint Where MEMBER where)

  public:
    explicit TOddPoint(QObject *owner = nullptr) : QObject(owner) {}
    QPoint where;
};

// Self gives the object itself, so following the property never reaches an end; only the writer's
// limit on depth stops it.
class TOddLoop : public QObject {
    Q_OBJECT
    Q_PROPERTY(TOddLoop *Self READ Self)

  public:
    explicit TOddLoop(QObject *owner = nullptr) : QObject(owner) {}
    TOddLoop *Self() { return this; }
};

// The default is declared as text in the class info, and "many" cannot be read as the int that
// Count needs.
class TOddDefault : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER count)
    Q_CLASSINFO("Default.Count", "many")

  public:
    explicit TOddDefault(QObject *owner = nullptr) : QObject(owner) {}
    int count = 0;
};

// The class info names a method that the class does not declare, so whether to store Count cannot
// be asked.
class TOddStored : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER count)
    Q_CLASSINFO("Stored.Count", "IsCountStored")

  public:
    explicit TOddStored(QObject *owner = nullptr) : QObject(owner) {}
    int count = 0;
};

// Only the lower bound is malformed: "ten" is no number, while 20 is.
class TOddRange : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER count)
    Q_CLASSINFO("Range.Count", "ten..20")

  public:
    explicit TOddRange(QObject *owner = nullptr) : QObject(owner) {}
    int count = 0;
};

// The odd classes join the sample ones because the expected errors concern their properties, not
// an unknown class.
TComponentClasses OddClasses() {
    TComponentClasses classes = SampleClasses();
    classes.Add<TOddPoint>();
    classes.Add<TOddLoop>();
    classes.Add<TOddDefault>();
    classes.Add<TOddStored>();
    classes.Add<TOddRange>();
    return classes;
}

struct Refusal {
    // Shown by PrintTo when a case fails.
    const char *what;
    // Runs on a window that is already built, so it may use kt, acts and mn.
    std::function<void(TSampleWindow &)> add;
    // The whole message, compared for equality: rewording an error in the writer means changing it
    // here too.
    const char *error;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
void PrintTo(const Refusal &refusal, std::ostream *out) {
    *out << refusal.what;
}

// The odd classes hand the owner to QObject as parent, which deletes them along with itself; hence
// no pointer is kept.
template <class T> void AddNamed(QObject *owner, const char *name) {
    (new T(owner))->setObjectName(QString::fromLatin1(name));
}

// The writer refuses what it could not write so that the reader gets it back.
class WriterRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(WriterRefuses, WithAnError) {
    TSampleWindow window;
    BuildSampleWindow(window);
    GetParam().add(window);
    try {
        WriteWindowResource(&window, OddClasses());
        // Reached only when nothing was thrown; without it a writer that accepts the window would
        // pass the test.
        ADD_FAILURE() << "written";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), GetParam().error);
    }
}

// Cases that test a limit set a single value past it, such as a name of 256 bytes against the 255
// allowed. The two cases of taken names add an action under acts, showing that a name clashes with
// the window's own and with that of a component built earlier.
INSTANTIATE_TEST_SUITE_P(
    Settings, WriterRefuses,
    testing::Values(
        Refusal{"unsupported type", [](auto &w) { AddNamed<TOddPoint>(&w, "odd"); },
                "Error writing odd.Where: Type QPoint cannot be stored"},
        Refusal{"contained in itself", [](auto &w) { AddNamed<TOddLoop>(&w, "odd"); },
                "Contained objects nested too deeply at "
                "Self.Self.Self.Self.Self.Self.Self.Self.Self"},
        Refusal{"invalid default", [](auto &w) { AddNamed<TOddDefault>(&w, "odd"); },
                "Error writing odd.Count: Invalid default \"many\" declared for "
                "TOddDefault::Count"},
        Refusal{"missing stored method", [](auto &w) { AddNamed<TOddStored>(&w, "odd"); },
                "Error writing odd.Count: TOddStored::Count names no method bool "
                "IsCountStored()"},
        Refusal{"two components of one name",
                [](auto &w) { AddNamed<TSampleAction>(w.acts, "kt"); },
                "A component named kt already exists"},
        Refusal{"component named as the window",
                [](auto &w) { AddNamed<TSampleAction>(w.acts, "GameForm"); },
                "A component named GameForm already exists"},
        Refusal{"name that is no identifier",
                [](auto &w) { w.kt->setObjectName(QStringLiteral("k t")); },
                "\"k t\" is not a valid component name"},
        Refusal{"name longer than 255 bytes",
                [](auto &w) { w.kt->setObjectName(QString(256, 'k')); },
                "Name too long for the settings file: kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
        Refusal{"value beyond 32 bits", [](auto &w) { w.kt->wide = 1LL << 40; },
                "Error writing kt.Wide: Property value out of range"},
        Refusal{"components nested too deeply",
                [](auto &w) {
                    // Each new item owns the next, which makes a chain of 33 items below the
                    // window.
                    QObject *holder = &w;
                    for (int depth = 0; depth < 33; ++depth)
                        holder = new TSampleMenuItem(holder);
                },
                "Components nested too deeply"},
        Refusal{"invalid range", [](auto &w) { AddNamed<TOddRange>(&w, "odd"); },
                "Error writing odd.Count: Invalid range \"ten..20\" declared for TOddRange::Count"},
        Refusal{"value outside the declared range", [](auto &w) { w.kt->blockSize = 33; },
                "Error writing kt.BlockSize: Property value out of range"},
        Refusal{"text over the bound", [](auto &w) { w.kt->txtLong = QString(4097, 'x'); },
                "Error writing kt.txtLong: Text too long for the settings file"},
        Refusal{"too many components",
                [](auto &w) {
                    // All 512 items sit directly under mn, so the count grows while the depth does
                    // not; the components already built bring the total above 512.
                    for (int i = 0; i < 512; ++i)
                        new TSampleMenuItem(w.mn);
                },
                "Too many components for the settings file"}));

} // namespace

#include "WriterErrorsTest.moc"
