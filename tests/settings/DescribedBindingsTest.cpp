// Read with the bindings of the described window, an event may hold only the handler that the
// description gives that same event; the described window's own file reads back whole.
#include "SampleRead.h"
#include "SampleWindow.h"
#include "StreamBytes.h"

#include "app/settings/EventBindings.h"
#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Holds a window, the bindings taken from it and the file written from it, so the three agree with
// one another until a test edits its copy of the file.
struct TDescribed {
    TDescribed() {
        BuildSampleWindow(window);
        // Has to follow BuildSampleWindow: the bindings are taken from the window as it stands,
        // and an unbuilt one would have no handlers to describe.
        bindings = TEventBindings::Of(&window, SampleClasses());
        file = WriteWindowResource(&window, SampleClasses());
    }
    TSampleWindow window;
    TEventBindings bindings;
    QByteArray file;
};

struct Rebinding {
    const char *what;
    QByteArray from; // where it first stands
    QByteArray to;
    const char *error;
};

void PrintTo(const Rebinding &rebinding, std::ostream *out) {
    *out << rebinding.what;
}

QByteArray Handler(QByteArrayView event, QByteArrayView handler) {
    return Entry(event, Ident(handler));
}

class DescribedBindings : public testing::TestWithParam<Rebinding> {};

TEST_P(DescribedBindings, RefuseAnyOtherHandler) {
    const TDescribed described;
    QByteArray file = described.file;
    // Only the first match is replaced, by position, so the run may occur again further on. That
    // differs from replacing by value, which would change every match.
    const qsizetype at = file.indexOf(GetParam().from);
    ASSERT_GE(at, 0);
    file.replace(at, GetParam().from.size(), GetParam().to);
    EXPECT_EQ(ReadError(file, &described.bindings), GetParam().error);
    // The same altered file reads without an error when no bindings are given. The handler
    // therefore exists and fits the event, and the refusal above comes from the bindings alone.
    EXPECT_EQ(ReadError(file, nullptr), "") << "any handler of the window, without bindings";
}

// The third case puts an extra event before OnGameOver, with a handler that is right for
// OnGameOver only. The last renames a component and leaves its handler alone: NewGame1Click is
// refused because the bindings are looked up by component name, and they hold no NewGame2.
INSTANTIATE_TEST_SUITE_P(
    Settings, DescribedBindings,
    testing::Values(
        Rebinding{"an update bound to another handler", Handler("OnUpdate", "acPauseUpdate"),
                  Handler("OnUpdate", "acPauseExecute"),
                  "Error reading acPause.OnUpdate: acPauseExecute is not the handler of this "
                  "event"},
        Rebinding{"the window's own event", Handler("OnClose", "FormClose"),
                  Handler("OnClose", "FormCreate"),
                  "Error reading GameForm.OnClose: FormCreate is not the handler of this event"},
        Rebinding{"an event of a contained object the description leaves unbound",
                  Handler("OnGameOver", "ktGameOver"),
                  Handler("Background.OnChange", "ktGameOver") +
                      Handler("OnGameOver", "ktGameOver"),
                  "Error reading kt.Background.OnChange: ktGameOver is not the handler of this "
                  "event"},
        Rebinding{"a component the description does not name", Short("NewGame1"),
                  Short("NewGame2"),
                  "Error reading NewGame2.OnClick: NewGame1Click is not the handler of this "
                  "event"}));

TEST(DescribedBindings, LetTheDescribedFileReadBackEveryHandler) {
    const TDescribed described;
    TSampleWindow window;
    ReadWindowResource(described.file, &window, SampleClasses(), &described.bindings);
    // Writing the window again and comparing bytes covers each stored handler without listing
    // them: one lost or changed in reading would change the output.
    EXPECT_EQ(WriteWindowResource(&window, SampleClasses()), described.file);
}

} // namespace
