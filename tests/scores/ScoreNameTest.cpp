#include "scores/ScoreName.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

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
    for (const auto &c : cases)
        EXPECT_EQ(ScoreNameFromEntry(c.typed, 7), c.stored) << c.what;
}

} // namespace
