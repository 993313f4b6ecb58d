/*
 * Pins the exact text of the score listing and the layout of the about text. ListingOf reads the
 * table's names as Latin-1 and passes them beside the scores, so the listing checks start from a
 * plain TGameScores.
 */
#include "app/dialogs/AboutText.h"
#include "app/scores/ListingText.h"
#include "scores/GameScores.h"

#include <gtest/gtest.h>

namespace {

// Each entry's bytes as its name, as for names of plain ASCII.
QString ListingOf(const TGameScores &scores) {
    std::vector<QString> names;
    for (int i = 0; i < scores.Count(); ++i)
        names.push_back(QString::fromLatin1(scores.GetItem(i).Name));
    return ListingText(scores, names);
}

TEST(ListingText, HeadingThenOneTabbedLinePerEntry) {
    TGameScores scores;
    EXPECT_EQ(ListingOf(scores), "Top10 players:\r\n");
    scores.Add("Ann", 52);
    scores.Add("", 80);
    scores.Add("%1 %2", -3); // names are text, never a pattern
    // Highest score first, whatever the order of adding: 80 with its empty name, then 52, then -3.
    EXPECT_EQ(ListingOf(scores), "Top10 players:\r\n"
                                   "\r\n\t1.\t\t\t80\t"
                                   "\r\n\t2.\tAnn\t\t52\t"
                                   "\r\n\t3.\t%1 %2\t\t-3\t");
    // Scores 1000 to 1006 outrank the three above, so Ann moves from 2nd to 9th of ten.
    for (int i = 0; i < 7; ++i)
        scores.Add("X", 1000 + i);
    EXPECT_TRUE(ListingOf(scores).endsWith("\r\n\t9.\tAnn\t\t52\t\r\n\t10.\t%1 %2\t\t-3\t"));
}

TEST(AboutText, FourLinesStartingWithNameAndVersion) {
    const QStringList lines = AboutText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Dravex Brikon 3.1");
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_FALSE(lines[3].isEmpty());
}

} // namespace
