/*
 * Writes a sample window to bytes, reads them into a fresh window and checks that values, tree,
 * fields, references and handlers come back. ChangedSampleFile supplies the bytes for the tests of
 * content and header, while the nesting test builds its own chain of items. Both directions must
 * be given the same registered classes, since the reader creates components by the class names in
 * the stream.
 */
#include "SampleWindow.h"
#include "StreamBytes.h"

#include "app/settings/WindowFile.h"

#include <gtest/gtest.h>

namespace {

// A designed window with every kind of value changed away from the constructors' values.
QByteArray ChangedSampleFile() {
    TSampleWindow window;
    BuildSampleWindow(window);
    window.kt->gameScore = 12345;
    window.kt->blockSize = 24;
    window.kt->speed = 250;
    // A colour without a name, so it travels as a 32-bit integer with the top bit set and must
    // come back unsigned.
    window.kt->separator = 0x80000020;
    window.kt->gradient = false;
    // Passes the 255 characters a one-byte length can count, so the long text form is used.
    window.kt->txtLong = QString(300, 'x');
    window.kt->txtWide = QStringLiteral("Grüße");
    window.kt->tiny = -100;
    // Above 32767, so the signed 16-bit form cannot hold it and four bytes are written.
    window.kt->word = 60000;
    window.kt->wide = -2000000000;
    window.kt->mask = 0xDEADBEEF;
    window.kt->figColorSet = TSampleControl::fcsDark;
    window.kt->visible = false;
    window.kt->background->color1 = clNavy;
    window.kt->font->style = TSampleFont::fsItalic | TSampleFont::fsStrikeOut;
    window.kt->font->charset = TSampleFont::SYMBOL_CHARSET;
    return WriteWindowResource(&window, SampleClasses());
}

TEST(RoundTrip, RestoresEveryStoredValueAndTheWholeTree) {
    QByteArray file = ChangedSampleFile();
    TSampleWindow copy;
    ReadWindowResource(file, &copy, SampleClasses());

    // Comparing the second write covers the whole stream at once. The single checks below are
    // still needed, because a value lost by the writer would be missing from both files alike.
    EXPECT_EQ(WriteWindowResource(&copy, SampleClasses()), file);
    EXPECT_EQ(copy.objectName(), "GameForm");
    EXPECT_EQ(copy.kt->txtWide, QStringLiteral("Grüße"));
    EXPECT_EQ(copy.kt->mask, 0xDEADBEEF);
    EXPECT_EQ(copy.kt->separator, 0x80000020u);
    EXPECT_EQ(copy.kt->font->style, TSampleFont::fsItalic | TSampleFont::fsStrikeOut);
    auto *n051 = copy.findChild<TSampleMenuItem *>(QStringLiteral("N051"));
    ASSERT_NE(n051, nullptr);
    EXPECT_EQ(n051->parent()->objectName(), "Speed1");
    EXPECT_EQ(n051->parent()->parent(), copy.mn);
    EXPECT_TRUE(n051->checked);
    EXPECT_FALSE(copy.findChild<TSampleMenuItem *>(QStringLiteral("N011"))->checked);
}

TEST(RoundTrip, BindsFieldsReferencesAndHandlersToTheWindow) {
    TSampleWindow copy;
    ReadWindowResource(ChangedSampleFile(), &copy, SampleClasses());

    ASSERT_NE(copy.kt, nullptr);
    EXPECT_EQ(copy.kt->parent(), &copy);
    EXPECT_EQ(copy.mn, copy.findChild<TSampleMenu *>(QStringLiteral("mn")));
    EXPECT_EQ(copy.acts, copy.findChild<TSampleActionList *>(QStringLiteral("acts")));
    EXPECT_EQ(copy.N051, copy.findChild<TSampleMenuItem *>(QStringLiteral("N051")));
    EXPECT_EQ(copy.menu, copy.mn);
    auto *endGame = copy.findChild<TSampleMenuItem *>(QStringLiteral("EndGame1"));
    EXPECT_EQ(endGame->action, copy.findChild<TSampleAction *>(QStringLiteral("acEnd")));

    // The source window is gone once ChangedSampleFile returns, and the calls land in the copy's
    // own list, so the handlers must have been bound to the copy by name.
    copy.kt->onGameOver(copy.kt);
    copy.N051->onClick(copy.N051);
    copy.onClose(&copy);
    EXPECT_EQ(copy.calls, QStringList({"ktGameOver:kt", "N051Click:N051", "FormClose:GameForm"}));
}

// Neither the header's name nor its length is examined.
TEST(RoundTrip, ReadsAFileWhoseHeaderNamesAnotherClassOrAWrongLength) {
    QByteArray file = ChangedSampleFile();
    QByteArray otherName = file;
    // The name starts after three bytes and has 13 letters. Its replacement has 10, so the stream
    // begins three bytes earlier and the reader must find the name's end by its zero.
    otherName.replace(3, 13, "TOTHERFORM");
    QByteArray wrongLength = file;
    // Bytes 3 to 15 hold the name and 16 its zero, so 17 to 22 are two flag bytes and the
    // four-byte length, here set to 1.
    wrongLength.replace(17, 6, Bytes({0x31, 0x10, 1, 0, 0, 0}));
    for (const QByteArray &variant : {otherName, wrongLength}) {
        TSampleWindow copy;
        ReadWindowResource(variant, &copy, SampleClasses());
        EXPECT_EQ(copy.kt->gameScore, 12345);
    }
}

TEST(RoundTrip, AcceptsComponentsNestedToTheLimit) {
    TSampleWindow window;
    QObject *holder = &window;
    // Each item owns the next, giving one chain 32 deep below the window rather than 32 siblings.
    for (int depth = 1; depth <= 32; ++depth)
        holder = new TSampleMenuItem(holder);
    TSampleWindow copy;
    ReadWindowResource(WriteWindowResource(&window, SampleClasses()), &copy, SampleClasses());
    EXPECT_EQ(copy.findChildren<TSampleMenuItem *>().size(), 32);
}

} // namespace
