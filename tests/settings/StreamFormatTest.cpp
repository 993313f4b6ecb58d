/*
 * Pins the written format byte by byte: the resource header, the object layout, the tag chosen for
 * each kind of value, and which properties and components are stored at all. The tests build a
 * sample window, change it where needed, write it through FileOf or StreamOf and search the bytes
 * for pieces spelled out with the StreamBytes helpers. Nothing is read back here, so a change of
 * format shows up even if reader and writer change together.
 */
#include "SampleWindow.h"
#include "StreamBytes.h"

#include "app/settings/ResourceHeader.h"
#include "app/settings/WindowFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

QByteArray FileOf(TSampleWindow &window) {
    return WriteWindowResource(&window, SampleClasses());
}

// SkipResourceHeader returns the offset of the first byte after the header, so the result begins
// with "TPF0".
QByteArray StreamOf(TSampleWindow &window) {
    QByteArray file = FileOf(window);
    return file.sliced(SkipResourceHeader(file));
}

TEST(ResourceHeader, OfTheGameWindowIsNineteenBytes) {
    // Three leading bytes, nine letters, a zero, two flag bytes and a four-byte length make 3 + 9
    // + 1 + 2 + 4 = 19. The length is stored lowest byte first, so 0x01020304 ends the header as
    // 04 03 02 01, and the class name is put in capitals.
    QByteArray header = ResourceHeader("TGameForm", 0x01020304);
    EXPECT_EQ(header, Bytes({0xFF, 0x0A, 0x00}) + "TGAMEFORM" +
                          Bytes({0x00, 0x30, 0x10, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(SkipResourceHeader(header + "TPF0"), 19);
}

TEST(ResourceHeader, NamesTheWindowsClassAndTheStreamsLength) {
    TSampleWindow window;
    BuildSampleWindow(window);
    QByteArray file = FileOf(window);
    qsizetype start = SkipResourceHeader(file);
    // The length field counts the stream alone, so the header's own size is taken off the file's.
    EXPECT_EQ(file.first(start), ResourceHeader("TSampleWindow", file.size() - start));
    EXPECT_EQ(file.sliced(start, 4), "TPF0");
}

TEST(ResourceHeader, CutsALongClassNameTo63Characters) {
    QByteArray header = ResourceHeader(QByteArray(70, 'x'), 0);
    // Takes 64 bytes after the three leading ones: 63 capitals, then the zero that must directly
    // follow the cut name.
    EXPECT_EQ(header.sliced(3, 64), QByteArray(63, 'X') + '\0');
}

// An empty window shows the object layout: class, name, properties in declared order (a contained
// font's as "Font.<Sub>"), no Qt property, then the two end bytes.
TEST(StreamLayout, OfAnEmptyWindow) {
    // Caption, Menu and the events are absent because they are empty or unset, while Left and
    // AutoSize appear although they hold the constructor's values, since the class declares no
    // defaults for them. Height shows a signed byte: -11 is 256 - 11 = 245, or 0xF5.
    TSampleWindow window;
    EXPECT_EQ(
        StreamOf(window),
        "TPF0" + Short("TSampleWindow") + Short("") + Entry("Left", Bytes({2, 0})) +
            Entry("AutoSize", Bytes({8})) + Entry("BorderStyle", Ident("bsSizeable")) +
            Entry("Color", Ident("clBtnFace")) + Entry("Font.Charset", Ident("DEFAULT_CHARSET")) +
            Entry("Font.Color", Ident("clWindowText")) + Entry("Font.Height", Bytes({2, 0xF5})) +
            Entry("Font.Name", Bytes({6, 6}) + "Tahoma") + Entry("Font.Style", Bytes({11, 0})) +
            Bytes({0, 0}));
}

// One value and its expected bytes: `change` is applied to a built sample window, and `written` is
// the tag with its data, without the property's name. An empty `change` tests a value the sample
// already has.
struct ValueCase {
    const char *what;
    std::function<void(TSampleWindow &)> change;
    const char *path;
    QByteArray written;
};

// googletest finds this overload by the type's namespace and prints the short text for a parameter
// instead of its raw bytes.
void PrintTo(const ValueCase &value, std::ostream *out) {
    *out << value.what;
}

class ValueTags : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueTags, AreTheSmallestThatFit) {
    TSampleWindow window;
    BuildSampleWindow(window);
    GetParam().change(window);
    // Entry puts the path's length byte in front, so a path does not match as the tail of a longer
    // one: Color starts with 5, Font.Color with 10.
    EXPECT_TRUE(StreamOf(window).contains(Entry(GetParam().path, GetParam().written)))
        << GetParam().what;
}

// Used both as the text set and in the expected bytes. Its 300 characters give the length 0x012C,
// stored as 2C 01 00 00.
const QByteArray kLongText(300, 'a');

// An integer's width follows its signed value, not the property's type. Up to 127 takes one byte
// and 128 takes two; 65535 passes 32767 and takes four even from a 16-bit property. The unsigned
// 0xFFFFFFFE has the bit pattern of -2 and so fits in one byte. A colour without a name is written
// like any integer, so 0x000040 becomes the single byte 64. Set members follow the order of their
// declaration, whatever order they were combined in, and an empty name ends them. Text beyond
// ASCII counts UTF-8 bytes: "Grüße" has five characters but seven bytes.
INSTANTIATE_TEST_SUITE_P(
    Settings, ValueTags,
    testing::Values(
        ValueCase{"angle -150", [](auto &) {}, "Background.Angle", Bytes({3, 0x6A, 0xFF})},
        ValueCase{"block size 16", [](auto &) {}, "BlockSize", Bytes({2, 16})},
        ValueCase{"speed 500", [](auto &) {}, "Speed", Bytes({3, 0xF4, 0x01})},
        ValueCase{"dark grey", [](auto &) {}, "Background.Color2", Bytes({4, 0x46, 0x46, 0x46, 0})},
        ValueCase{"127", [](auto &w) { w.kt->gameScore = 127; }, "GameScore", Bytes({2, 0x7F})},
        ValueCase{"128", [](auto &w) { w.kt->gameScore = 128; }, "GameScore", Bytes({3, 0x80, 0})},
        ValueCase{"-128", [](auto &w) { w.kt->tiny = -128; }, "Tiny", Bytes({2, 0x80})},
        ValueCase{"-32768", [](auto &w) { w.kt->gameScore = -32768; }, "GameScore",
                  Bytes({3, 0, 0x80})},
        ValueCase{"65535 in 16 bits", [](auto &w) { w.kt->word = 65535; }, "Word",
                  Bytes({4, 0xFF, 0xFF, 0, 0})},
        ValueCase{"64-bit lowest", [](auto &w) { w.kt->wide = -2147483648LL; }, "Wide",
                  Bytes({4, 0, 0, 0, 0x80})},
        ValueCase{"unsigned by bit pattern", [](auto &w) { w.kt->mask = 0xFFFFFFFE; }, "Mask",
                  Bytes({2, 0xFE})},
        ValueCase{"named colour", [](auto &) {}, "Separator", Ident("clGray")},
        ValueCase{"black", [](auto &) {}, "Background.Color1", Ident("clBlack")},
        ValueCase{"maroon", [](auto &w) { w.kt->background->color1 = clMaroon; },
                  "Background.Color1", Ident("clMaroon")},
        ValueCase{"maroon's dark", [](auto &w) { w.kt->background->color2 = 0x000040; },
                  "Background.Color2", Bytes({2, 64})},
        ValueCase{"navy's dark", [](auto &w) { w.kt->background->color2 = 0x4F0000; },
                  "Background.Color2", Bytes({4, 0, 0, 0x4F, 0})},
        ValueCase{"system colour", [](auto &w) { w.kt->font->color = clWindowText; }, "Font.Color",
                  Ident("clWindowText")},
        ValueCase{"unnamed system colour", [](auto &w) { w.kt->separator = 0x80000020; },
                  "Separator", Bytes({4, 0x20, 0, 0, 0x80})},
        ValueCase{"true", [](auto &) {}, "Gradient", Bytes({9})},
        ValueCase{"false", [](auto &w) { w.kt->gradient = false; }, "Gradient", Bytes({8})},
        ValueCase{"enumeration", [](auto &) {}, "FigColorSet", Ident("fcsBright")},
        ValueCase{"window border", [](auto &) {}, "BorderStyle", Ident("bsToolWindow")},
        ValueCase{"empty set", [](auto &) {}, "Font.Style", Bytes({11, 0})},
        ValueCase{
            "set",
            [](auto &w) { w.kt->font->style = TSampleFont::fsUnderline | TSampleFont::fsBold; },
            "Font.Style", Bytes({11}) + Short("fsBold") + Short("fsUnderline") + Bytes({0})},
        ValueCase{"short text", [](auto &) {}, "txtScore", Bytes({6, 5}) + "Score"},
        ValueCase{"255 characters", [](auto &w) { w.kt->txtLong = QString(255, 'a'); }, "txtLong",
                  Bytes({6, 0xFF}) + QByteArray(255, 'a')},
        ValueCase{"longer text", [](auto &w) { w.kt->txtLong = QString::fromLatin1(kLongText); },
                  "txtLong", Bytes({12, 0x2C, 0x01, 0, 0}) + kLongText},
        ValueCase{"text beyond ASCII", [](auto &w) { w.kt->txtWide = QStringLiteral("Grüße"); },
                  "txtWide", Bytes({20, 7, 0, 0, 0}) + QStringLiteral("Grüße").toUtf8()},
        ValueCase{"event", [](auto &) {}, "OnGameOver", Ident("ktGameOver")},
        ValueCase{"reference to a later component", [](auto &) {}, "Menu", Ident("mn")},
        ValueCase{"item bound to an action", [](auto &) {}, "Action", Ident("acEnd")},
        ValueCase{"a default that differs", [](auto &w) { w.kt->visible = false; }, "Visible",
                  Bytes({8})}));

// Defaults, empty texts, unset events and references that could not be read back stay out.
TEST(StoredProperties, OfMenuItemsAndActionsAreOnlyThoseThatDiffer) {
    TSampleWindow window;
    BuildSampleWindow(window);
    QByteArray stream = StreamOf(window);

    // Leaf spells the object from its class name to its end bytes, so one property too many or out
    // of order breaks the match. Checked and ShortCut equal their declared defaults and stay out.
    EXPECT_TRUE(stream.contains(Leaf("TSampleMenuItem", "N011",
                                     Entry("AutoCheck", Bytes({9})) +
                                         Entry("Caption", Bytes({6, 3}) + "0.1") +
                                         Entry("RadioItem", Bytes({9})))));
    // Checked is now true, against the default False, so it appears in its declared place between
    // Caption and RadioItem.
    EXPECT_TRUE(stream.contains(
        Leaf("TSampleMenuItem", "N051",
             Entry("AutoCheck", Bytes({9})) + Entry("Caption", Bytes({6, 3}) + "0.5") +
                 Entry("Checked", Bytes({9})) + Entry("RadioItem", Bytes({9})) +
                 Entry("OnClick", Ident("N051Click")))));
    EXPECT_TRUE(stream.contains(Leaf("TSampleMenuItem", "NewGame1",
                                     Entry("Caption", Bytes({6, 8}) + "New Game") +
                                         Entry("ShortCut", Bytes({2, 113})) +
                                         Entry("OnClick", Ident("NewGame1Click")))));
    // Enabled is true here, its declared default, and so is not written; acEnd below shows the
    // opposite case.
    EXPECT_TRUE(stream.contains(Leaf("TSampleAction", "acPause",
                                     Entry("Caption", Bytes({6, 5}) + "Pause") +
                                         Entry("ShortCut", Bytes({2, 32})) +
                                         Entry("OnExecute", Ident("acPauseExecute")) +
                                         Entry("OnUpdate", Ident("acPauseUpdate")))));
    EXPECT_TRUE(stream.contains(Leaf("TSampleAction", "acEnd",
                                     Entry("Caption", Bytes({6, 11}) + "Finish Game") +
                                         Entry("Enabled", Bytes({8})) +
                                         Entry("OnUpdate", Ident("acPauseUpdate")))));
}

// Sets up one reason for omission after another, then checks that no such property reaches the
// stream.
TEST(StoredProperties, LeaveOutWhatCannotBeReadBack) {
    TSampleWindow window;
    BuildSampleWindow(window);
    auto *endGame = window.findChild<TSampleMenuItem *>(QStringLiteral("EndGame1"));
    endGame->caption = QStringLiteral("Finish Game"); // the action's, not the item's
    TSampleWindow stranger;
    stranger.setObjectName(QStringLiteral("Stranger"));
    // The window has a slot of the same name, but the event is bound to another object, so writing
    // the name would tie it to the wrong one on reading.
    window.kt->onGameOver = TNotifyEvent::Bind(&stranger, "ktGameOver");
    // A plain lambda has no handler name that could be written.
    window.kt->background->onChange = [](QObject *) {};
    // The menu lies outside the window's tree, so no component in this file could answer to a
    // reference.
    window.menu = stranger.mn = new TSampleMenu(&stranger);
    window.kt->level = 3;
    window.kt->txtScore.clear();
    QByteArray stream = StreamOf(window);

    // With an action set, IsCaptionStored returns false, so the item's caption stays out and
    // Action is its only property.
    EXPECT_TRUE(
        stream.contains(Leaf("TSampleMenuItem", "EndGame1", Entry("Action", Ident("acEnd")))));
    // Besides the cases set up above, State has no setter, Visible holds its default, Hidden and
    // objectName come from the toolkit base classes, and kt is declared as not stored. The
    // component's own name kt is not mistaken for a property: the byte after it is 16, the length
    // of Background.Angle, which is not one of the tags HasProperty tries.
    for (const char *absent : {"OnGameOver", "Background.OnChange", "Menu", "Level", "State",
                               "Visible", "txtScore", "Hidden", "objectName", "kt"})
        EXPECT_FALSE(HasProperty(stream, absent)) << absent;
}

// Children that are not of a registered class, and contained objects, are not components.
TEST(StoredComponents, AreTheRegisteredChildrenInChildOrder) {
    TSampleWindow window;
    BuildSampleWindow(window);
    new QObject(&window);
    QByteArray stream = StreamOf(window);
    // The length byte keeps the menu apart from its items: TSampleMenu starts with 11,
    // TSampleMenuItem with 15.
    qsizetype kt = stream.indexOf(Short("TSampleControl") + Short("kt"));
    qsizetype mn = stream.indexOf(Short("TSampleMenu") + Short("mn"));
    qsizetype acts = stream.indexOf(Short("TSampleActionList") + Short("acts"));
    // A missing component gives -1, which breaks the chain of comparisons, so this also proves
    // that all three are present.
    EXPECT_TRUE(kt > 0 && kt < mn && mn < acts);
    EXPECT_FALSE(stream.contains(Short("TSampleGradient")));
    EXPECT_FALSE(stream.contains(Short("TSampleFont")));
    // Covers both the child added above and the helper that the control creates for itself.
    EXPECT_FALSE(stream.contains(Short("QObject")));
}

} // namespace
