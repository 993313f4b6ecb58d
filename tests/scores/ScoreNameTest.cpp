#include "scores/ScoreName.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

const TCodePage kWestern("windows-1252");

TEST(ScoreNameFromEntry, ControlCharactersAreDroppedBeforeTheNameIsCut) {
    const struct {
        const char *what;
        QString typed;
        QByteArray stored;
    } cases[] = {
        {"TAB", QStringLiteral("Ann\tLee"), "AnnLee"},
        {"CR LF of a pasted line", QStringLiteral("Bob\r\n"), "Bob"},
        {"lone LF and CR", QStringLiteral("\nC\ra\rt"), "Cat"},
        {"DEL", QStringLiteral("D\x7F" "an"), "Dan"},
        {"NUL, 0x01 and 0x1F", QString::fromLatin1("E\0v\x01" "e\x1F", 6), "Eve"},
        {"space and 8-bit letters stay", QString::fromLatin1("J\xF6rg \xA0!"), "J\xF6rg \xA0!"},
        {"seven characters counted after dropping", QStringLiteral("\t\t\tAlexander"), "Alexand"},
        {"nothing but control characters", QStringLiteral("\r\n\t"), ""},
    };
    for (const auto &c : cases) {
        const TEntryName name = ScoreNameFromEntry(c.typed, kWestern, 7);
        EXPECT_EQ(name.Stored, c.stored) << c.what;
        EXPECT_EQ(name.Exact, QString::fromLatin1(c.stored)) << c.what;
    }
}

// The bytes are the original's under the page; the exact name is what those bytes hold, with
// the characters the page lacks kept as typed.
TEST(ScoreNameFromEntry, SevenBytesOfThePageHoldTheNameAndItsExactText) {
    const struct {
        const char *page;
        const char *typed; // UTF-8
        QByteArray stored;
        const char *exact; // UTF-8
    } cases[] = {
        {"windows-1250", "Jiří Novák", "Ji\xF8\xED No", "Jiří No"},
        {"windows-1250", "Łukasz", "\xA3ukasz", "Łukasz"},
        {"windows-1254", "Gülşen", "G\xFCl\xFE" "en", "Gülşen"},
        {"windows-1251", "Олеся", "\xCE\xEB\xE5\xF1\xFF", "Олеся"},
        // double-byte pages: whole characters only, never the half of one
        {"windows-31j", "山田太郎", "\x8E\x52\x93\x63\x91\xBE", "山田太"},
        {"windows-936", "王小明", "\xCD\xF5\xD0\xA1\xC3\xF7", "王小明"},
        {"windows-936", "ab王小明", "ab\xCD\xF5\xD0\xA1", "ab王小"},
        // a character the page lacks is one '?' there and stays whole in the exact name
        {"windows-1252", "Łukasz", "?ukasz", "Łukasz"},
        {"windows-1252", "A😀B", "A?B", "A😀B"},
        {"windows-1250", "王小明", "???", "王小明"},
        // a letter and its combining accent are stored as the one letter they make
        {"windows-1252", "Rene\xCC\x81", "Ren\xE9", "René"},
        {"no such page", "Jörg", "J\xF6rg", "Jörg"},
    };
    for (const auto &c : cases) {
        const TEntryName name =
            ScoreNameFromEntry(QString::fromUtf8(c.typed), TCodePage(c.page), 7);
        EXPECT_EQ(name.Stored.toHex(), c.stored.toHex()) << c.page << " " << c.typed;
        EXPECT_EQ(name.Exact, QString::fromUtf8(c.exact)) << c.page << " " << c.typed;
    }
}

TEST(ScoreNameFromEntry, HalfASurrogatePairIsNoCharacter) {
    const QString typed = QStringLiteral("A") + QChar(0xD83D) + QStringLiteral("B") + QChar(0xDE00);
    const TEntryName name = ScoreNameFromEntry(typed, kWestern, 7);
    EXPECT_EQ(name.Stored, "AB");
    EXPECT_EQ(name.Exact, QStringLiteral("AB"));
}

// What a score file's bytes show as when no exact name is known for them.
TEST(CodePage, BytesShowAsThePageReadsThemAndWhatIsNoLetterAsReplacement) {
    const QString bad(QChar::ReplacementCharacter);
    const struct {
        const char *page;
        QByteArray stored;
        QString shown;
    } cases[] = {
        {"windows-1250", "Ji\xF8\xED", QStringLiteral("Jiří")},
        {"windows-1252", "Ji\xF8\xED", QString::fromUtf8("Jiøí")},
        {"windows-31j", "\x8E\x52\x93\x63", QStringLiteral("山田")},
        // the original cuts a double-byte name at 7 bytes, in the middle of a character
        {"windows-31j", "\x8E\x52\x93\x63\x91\xBE\x98", QStringLiteral("山田太") + bad},
        {"windows-31j", "A\xFF" "B", QStringLiteral("A") + bad + QStringLiteral("B")},
        {"windows-1252", "A\x01\x7F\x81" "B", QStringLiteral("A") + bad + bad + bad + "B"},
        {"windows-1252", "", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TCodePage(c.page).Decode(c.stored), c.shown) << c.page << " " << c.stored.toHex().constData();
}

} // namespace
