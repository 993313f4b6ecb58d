/*
 * Writes a sample window as resource bytes, damages them and checks the error the reader reports.
 * Most cases swap one run of bytes for another in the sample file; the other tests cut the file
 * short, build a foreign header or a deep nesting by hand, or look at what a failed read leaves
 * behind. The runs to replace are built with the same byte helpers as their replacements and must
 * match exactly what the writer produces, so a change to the sample window or to the writer has to
 * be followed here.
 */
#include "SampleRead.h"
#include "SampleWindow.h"
#include "StreamBytes.h"

#include "app/settings/ResourceHeader.h"
#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

QByteArray SampleFile() {
    TSampleWindow window;
    BuildSampleWindow(window);
    return WriteWindowResource(&window, SampleClasses());
}

// One swap of bytes and the complete error text it must lead to. The replacement may differ in
// length, since the file is edited as plain bytes.
struct Damage {
    const char *what;
    QByteArray from; // found exactly once in the sample file
    QByteArray to;
    const char *error;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of Damage. Without it
// a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Damage &damage, std::ostream *out) {
    *out << damage.what;
}

// The parameterised suite runs as Settings/DamagedStream. That prefix keeps it apart from the
// plain tests below that use the same suite name without this fixture, as GoogleTest refuses two
// fixture classes in one suite.
class DamagedStream : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStream, FailsTheRead) {
    QByteArray file = SampleFile();
    // replace() changes every occurrence. With two matches the error could come from the wrong
    // place, and with none the file would stay sound, so the run must be found exactly once before
    // the result means anything.
    ASSERT_EQ(file.count(GetParam().from), 1) << GetParam().what;
    file.replace(GetParam().from, GetParam().to);
    EXPECT_EQ(ReadError(file), GetParam().error) << GetParam().what;
}

// Tag 3 is followed by two bytes, low byte first: 0xF4 + 1 * 256 = 500.
const QByteArray kSpeed = Entry("Speed", Bytes({3, 0xF4, 0x01}));
const QByteArray kAction = Entry("Action", Ident("acEnd"));
const QByteArray kOnGameOver = Entry("OnGameOver", Ident("ktGameOver"));

// The handler name doubles as the label of the case, and Damage keeps only the pointer, so name
// must outlive the test run, as a string literal does.
Damage OnGameOverNaming(const char *name, const char *error) {
    return {name, kOnGameOver, Entry("OnGameOver", Ident(name)), error};
}

// Numbers are stored low byte first. In 8 bits, 0x012C is 300 and too big for Tiny, and 0xFF is
// -1, which Word refuses. The text lengths sit around a bound of 4096 characters: 0x1000 passes
// the bound and fails at the end of the file, while 0x1001 is 4097 and too long. UTF-8 has a byte
// bound of 3 * 4096 = 12288, so 0x3001 exceeds it by one. 0x2002 is 8194 bytes, within that bound,
// but holds 4097 two-byte characters and fails on the character count.
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedStream,
    testing::Values(
        Damage{"first byte", Bytes({0xFF, 0x0A, 0x00, 'T'}), Bytes({0xFE, 0x0A, 0x00, 'T'}),
               "Invalid stream format"},
        Damage{"resource type", Bytes({0xFF, 0x0A, 0x00, 'T'}), Bytes({0xFF, 0x0B, 0x00, 'T'}),
               "Invalid stream format"},
        Damage{"signature", "TPF0", "TPF1", "Invalid stream format"},
        Damage{"unknown class", Short("TSampleAction") + Short("acEnd"),
               Short("TSampleActiox") + Short("acEnd"), "Class TSampleActiox not found"},
        Damage{"contained class as component", Short("TSampleAction") + Short("acEnd"),
               Short("TSampleFont") + Short("acEnd"), "Class TSampleFont not found"},
        Damage{"unknown property", kSpeed, Entry("Spied", Bytes({2, 1})),
               "Error reading kt.Spied: Property does not exist"},
        Damage{"property of a Qt class", kSpeed, Entry("objectName", Bytes({6, 1, 'x'})),
               "Error reading kt.objectName: Property does not exist"},
        Damage{"property of the toolkit's window", Entry("Left", Bytes({2, 0})) + "\x08",
               Entry("Hidden", Bytes({2, 0})) + "\x08",
               "Error reading GameForm.Hidden: Property does not exist"},
        Damage{"property that is not stored", kSpeed, Entry("Level", Bytes({2, 1})),
               "Error reading kt.Level: Property does not exist"},
        Damage{"read-only property", kSpeed, Entry("State", Bytes({2, 1})),
               "Error reading kt.State: Property does not exist"},
        Damage{"field of the window", Entry("Menu", Ident("mn")), Entry("kt", Ident("kt")),
               "Error reading GameForm.kt: Property does not exist"},
        Damage{"contained object given a value", kSpeed, Entry("Background", Bytes({2, 1})),
               "Error reading kt.Background: Property does not exist"},
        Damage{"path through a plain property", kSpeed, Entry("Speed.Angle", Bytes({2, 1})),
               "Error reading kt.Speed.Angle: Property does not exist"},
        Damage{"path that stops at a dot", kSpeed, Entry("Background.", Bytes({2, 1})),
               "Error reading kt.Background.: Property does not exist"},
        Damage{"Boolean for an integer", kSpeed, Entry("Speed", Bytes({9})),
               "Error reading kt.Speed: Invalid property value"},
        Damage{"integer for a Boolean", Entry("Gradient", Bytes({9})),
               Entry("Gradient", Bytes({2, 1})),
               "Error reading kt.Gradient: Invalid property value"},
        Damage{"unknown enumeration value", Entry("FigColorSet", Ident("fcsBright")),
               Entry("FigColorSet", Ident("fcsPurple")),
               "Error reading kt.FigColorSet: Invalid property value"},
        Damage{"integer for an enumeration", Entry("FigColorSet", Ident("fcsBright")),
               Entry("FigColorSet", Bytes({2, 1})),
               "Error reading kt.FigColorSet: Invalid property value"},
        Damage{"unknown colour name", Entry("Separator", Ident("clGray")),
               Entry("Separator", Ident("clPurple")),
               "Error reading kt.Separator: Invalid property value"},
        Damage{"integer for a text", Entry("txtScore", Bytes({6, 5}) + "Score"),
               Entry("txtScore", Bytes({2, 1})),
               "Error reading kt.txtScore: Invalid property value"},
        Damage{"unknown set member", Entry("Font.Style", Bytes({11, 0})) + Bytes({0, 0}),
               Entry("Font.Style", Bytes({11}) + Short("fsShadow") + Bytes({0})) + Bytes({0, 0}),
               "Error reading kt.Font.Style: Invalid property value"},
        Damage{"identifier for a set", Entry("Font.Style", Bytes({11, 0})) + Bytes({0, 0}),
               Entry("Font.Style", Ident("fsBold")) + Bytes({0, 0}),
               "Error reading kt.Font.Style: Invalid property value"},
        Damage{"integer for an event", kOnGameOver, Entry("OnGameOver", Bytes({2, 1})),
               "Error reading kt.OnGameOver: Invalid property value"},
        Damage{"text for a reference", kAction, Entry("Action", Bytes({6, 5}) + "acEnd"),
               "Error reading EndGame1.Action: Invalid property value"},
        Damage{"value beyond 8 bits", Entry("Tiny", Bytes({2, 0})),
               Entry("Tiny", Bytes({3, 0x2C, 0x01})),
               "Error reading kt.Tiny: Property value out of range"},
        Damage{"negative value for unsigned", Entry("Word", Bytes({2, 0})),
               Entry("Word", Bytes({2, 0xFF})),
               "Error reading kt.Word: Property value out of range"},
        Damage{"unknown value tag", kSpeed, Entry("Speed", Bytes({5, 1})),
               "Error reading kt.Speed: Unknown value tag 5"},
        OnGameOverNaming(
            "NotAHandler",
            "Error reading kt.OnGameOver: The window has no handler named NotAHandler"),
        OnGameOverNaming("Changed",
                         "Error reading kt.OnGameOver: The window has no handler named Changed"),
        OnGameOverNaming("Reset",
                         "Error reading kt.OnGameOver: The window has no handler named Reset"),
        OnGameOverNaming(
            "ToolkitSlot",
            "Error reading kt.OnGameOver: The window has no handler named ToolkitSlot"),
        OnGameOverNaming(
            "deleteLater",
            "Error reading kt.OnGameOver: The window has no handler named deleteLater"),
        Damage{"unresolved reference", kAction, Entry("Action", Ident("acNone")),
               "Error reading EndGame1.Action: Unresolved reference to acNone"},
        Damage{"reference to another kind of component", kAction, Entry("Action", Ident("kt")),
               "Error reading EndGame1.Action: Invalid property value"},
        Damage{"two components of one name", Short("TSampleAction") + Short("acEnd"),
               Short("TSampleAction") + Short("acPause"),
               "A component named acPause already exists"},
        Damage{"name that is no identifier", Short("TSampleControl") + Short("kt"),
               Short("TSampleControl") + Short("k-t"), "\"k-t\" is not a valid component name"},
        Damage{"window name that is no identifier", Short("TSampleWindow") + Short("GameForm"),
               Short("TSampleWindow") + Short("1Form"), "\"1Form\" is not a valid component name"},
        Damage{"component that does not fit its field", Short("TSampleControl") + Short("kt"),
               Short("TSampleControl") + Short("mn"),
               "Component mn does not fit the field of that name"},
        Damage{"text longer than the file", Entry("txtScore", Bytes({6, 5}) + "Score"),
               Entry("txtScore", Bytes({12, 0x00, 0x10, 0, 0}) + "Score"),
               "Error reading kt.txtScore: Stream read error"},
        Damage{"UTF-8 text longer than the file", Entry("txtScore", Bytes({6, 5}) + "Score"),
               Entry("txtScore", Bytes({20, 0x00, 0x30, 0, 0}) + "Score"),
               "Error reading kt.txtScore: Stream read error"},
        Damage{"text over the bound", Entry("txtScore", Bytes({6, 5}) + "Score"),
               Entry("txtScore", Bytes({12, 0x01, 0x10, 0, 0}) + QByteArray(4097, 'x')),
               "Error reading kt.txtScore: Text too long"},
        Damage{"UTF-8 text over the bound in bytes", Entry("txtScore", Bytes({6, 5}) + "Score"),
               Entry("txtScore", Bytes({20, 0x01, 0x30, 0, 0}) + QByteArray(12289, 'x')),
               "Error reading kt.txtScore: Text too long"},
        Damage{"UTF-8 text over the bound in characters",
               Entry("txtScore", Bytes({6, 5}) + "Score"),
               Entry("txtScore", Bytes({20, 0x02, 0x20, 0, 0}) + QString(4097, QChar(0xE9)).toUtf8()),
               "Error reading kt.txtScore: Text too long"},
        Damage{"property given twice", kSpeed, kSpeed + kSpeed,
               "Error reading kt.Speed: Property given twice"},
        Damage{"value outside the declared range", Entry("BlockSize", Bytes({2, 16})),
               Entry("BlockSize", Bytes({2, 33})),
               "Error reading kt.BlockSize: Property value out of range"}));

// Stops one byte short of the whole file, which is the one length that reads without an error.
// Length 0, an empty file, is included.
TEST(DamagedStream, CutAtAnyOffsetFails) {
    QByteArray file = SampleFile();
    qsizetype streamStart = SkipResourceHeader(file);
    for (qsizetype size = 0; size < file.size(); ++size) {
        QString error = ReadError(file.first(size));
        // The stream opens with the four bytes of "TPF0". A cut before their end leaves nothing to
        // recognise, so the error is fixed; after them it depends on what the cut hits, and only
        // its presence is checked.
        if (size < streamStart + 4)
            EXPECT_EQ(error, "Invalid stream format") << size;
        else
            EXPECT_FALSE(error.isEmpty()) << size;
    }
}

TEST(DamagedStream, HeaderWithoutTheNamesEndIsForeign) {
    // 64 letters stand before the null byte that ends the name. The file is refused for that even
    // though the remaining header bytes and a signature follow, and an empty file gets the same
    // answer.
    QByteArray file = Bytes({0xFF, 0x0A, 0x00}) + QByteArray(64, 'A') + Bytes({0, 0x30, 0x10}) +
                      QByteArray(4, '\0') + "TPF0";
    EXPECT_EQ(ReadError(file), "Invalid stream format");
    EXPECT_EQ(ReadError(QByteArray()), "Invalid stream format");
}

// A crafted file must not drive the reader's recursion as deep as it likes.
TEST(DamagedStream, ComponentsNestedBeyondTheLimitFail) {
    // A component is its class, its name and its properties up to a null byte, then its children
    // up to another. The null here ends the window's empty property list and leaves its list of
    // children open.
    QByteArray stream = "TPF0" + Short("TSampleWindow") + Short("w") + Bytes({0});
    // Each item is opened inside the one before it, with an empty name and no properties, so 33
    // levels lie below the window.
    for (int depth = 0; depth < 33; ++depth)
        stream += Short("TSampleMenuItem") + Short("") + Bytes({0});
    // Closes the lists of children of the 33 items and of the window, 34 in all. The stream is
    // then complete, and its depth is the only reason left to refuse it.
    stream += QByteArray(34, '\0');
    EXPECT_EQ(ReadError(ResourceHeader("TSampleWindow", stream.size()) + stream),
              "Components nested too deeply");
}

TEST(DamagedStream, LeavesWhatWasCreatedOwnedByTheWindow) {
    QByteArray file = SampleFile();
    // A reference to a missing component fails the read late, when the control and the menu item
    // already exist. That makes it a fit case for checking who owns them.
    file.replace(kAction, Entry("Action", Ident("acNone")));
    auto window = std::make_unique<TSampleWindow>();
    EXPECT_THROW(ReadWindowResource(file, window.get(), SampleClasses()), Exception);
    // A QPointer turns null when its object is destroyed, so it can be tested after the window is
    // gone, where a plain pointer would dangle.
    QPointer<QObject> kt = window->kt;
    QPointer<QObject> item = window->findChild<TSampleMenuItem *>(QStringLiteral("EndGame1"));
    // Both must exist at this point. Otherwise the nulls after the reset would also fit objects
    // that were never created.
    ASSERT_TRUE(kt && item);
    // Deleting the window has to delete its children too. A component left without an owner by the
    // failed read would survive this and keep its pointer set.
    window.reset();
    EXPECT_FALSE(kt || item);
}

} // namespace
