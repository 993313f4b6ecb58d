/*
 * Exercises the in-memory high-score table: where an entry lands, when it is refused, and what a
 * changed limit, a deletion or a bad position does to the rest. Most tests fill a fresh table,
 * make a change and compare the whole contents through Entries, so a damaged neighbour shows as
 * well as a wrong return value. Add answers with the position taken, or -1 when the entry is
 * refused, and IsHighScore has to agree with it beforehand. One test replays a long random stream
 * against a plain sorted vector that serves as the model.
 */
#include "ScoreTestSupport.h"

#include "common/Exception.h"
#include "scores/GameScores.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

namespace {

// p0 .. p<n-1> with the scores 100, 90, 80, ... down.
std::vector<TGameScore> Descending(int n) {
    std::vector<TGameScore> entries;
    // Entry i stands at position i with 100 - 10 * i, so ten entries end with p9 at 10. The
    // positions expected below are worked out from this.
    for (int i = 0; i < n; ++i)
        entries.push_back({"p" + QByteArray::number(i), 100 - 10 * i});
    return entries;
}

TEST(GameScores, EmptyTableAcceptsAnyScoreAtTheTop) {
    // INT_MIN must get in too: a free place is enough, whatever the score.
    for (int score : {0, -1, INT_MIN, INT_MAX}) {
        TGameScores table;
        EXPECT_TRUE(table.IsHighScore(score)) << score;
        EXPECT_EQ(table.Add("me", score), 0) << score;
        EXPECT_EQ(Entries(table), (std::vector<TGameScore>{{"me", score}}));
    }
}

TEST(GameScores, TheTenthPlaceIsTheLastFree) {
    TGameScores table;
    Fill(table, Descending(9)); // lowest is 20
    EXPECT_EQ(table.Add("low", 5), 9);
    EXPECT_EQ(table.Count(), 10);
    EXPECT_FALSE(table.IsHighScore(5));
    EXPECT_EQ(table.Add("lower", 4), -1);
    EXPECT_EQ(table.GetItem(9), (TGameScore{"low", 5}));
}

TEST(GameScores, FullTableRefusesATieWithTheLast) {
    TGameScores table;
    Fill(table, Descending(10)); // lowest is 10
    const auto before = Entries(table);
    EXPECT_FALSE(table.IsHighScore(10));
    EXPECT_EQ(table.Add("tie", 10), -1);
    EXPECT_EQ(Entries(table), before);
}

TEST(GameScores, FullTablePushesOutItsLastEntry) {
    struct Case {
        int score;
        int position;
    };
    // 11 just beats the last score, 10, and takes its place. 55 falls between 60 at position 4 and
    // 50 at position 5, so it lands at 5.
    for (Case c : {Case{11, 9}, Case{1000, 0}, Case{55, 5}}) {
        TGameScores table;
        Fill(table, Descending(10));
        EXPECT_TRUE(table.IsHighScore(c.score));
        EXPECT_EQ(table.Add("new", c.score), c.position) << c.score;
        auto expected = Descending(9);
        expected.insert(expected.begin() + c.position, TGameScore{"new", c.score});
        EXPECT_EQ(Entries(table), expected) << c.score;
    }
}

TEST(GameScores, EqualScoreGoesBehindItsEquals) {
    TGameScores table;
    Fill(table, Descending(10)); // position 3 holds 70, position 4 holds 60
    EXPECT_EQ(table.Add("tie", 70), 4);
    EXPECT_EQ(table.GetItem(3), (TGameScore{"p3", 70}));
    EXPECT_EQ(table.GetItem(4), (TGameScore{"tie", 70}));
    // Behind p3 and the first tie, so the order of arrival holds among more than two equals.
    EXPECT_EQ(table.Add("tie2", 70), 5);
    EXPECT_EQ(table.GetItem(5), (TGameScore{"tie2", 70}));
}

// The table must always hold the MaxRecords best of everything added, earlier first among equals,
// whatever the order of arrival. Few distinct scores make ties at the cut common.
TEST(GameScores, KeepsTheBestOfAnyStreamOfScores) {
    std::mt19937 random(20240517);
    for (int limit : {1, 3, 10}) {
        TGameScores table;
        table.SetMaxRecords(limit);
        std::vector<TGameScore> all;
        for (int i = 0; i < 500; ++i) {
            TGameScore entry{"n" + QByteArray::number(i),
                             std::uniform_int_distribution<int>(-3, 12)(random)};
            all.push_back(entry);
            // The new entry was appended last, so a stable sort leaves it behind its equals, as
            // the table must.
            std::stable_sort(all.begin(), all.end(),
                             [](const auto &a, const auto &b) { return a.Score > b.Score; });
            // Names are unique, so this finds the new entry itself and not an equal score. With
            // limit 3, places 0 to 2 are kept and place 3 becomes -1.
            auto place = std::find(all.begin(), all.end(), entry) - all.begin();
            int expected = place < limit ? static_cast<int>(place) : -1;
            ASSERT_EQ(table.Add(entry.Name, entry.Score), expected)
                << "limit " << limit << " #" << i;
            // Dropped entries can go for good because the limit stays fixed during a stream.
            if (all.size() > static_cast<size_t>(limit))
                all.resize(limit);
            ASSERT_EQ(Entries(table), all) << "limit " << limit << " #" << i;
        }
    }
}

TEST(GameScores, LoweringTheLimitKeepsTheBest) {
    TGameScores table;
    Fill(table, Descending(10));
    table.SetMaxRecords(3);
    EXPECT_EQ(table.MaxRecords(), 3);
    EXPECT_EQ(Entries(table), Descending(3));
    // Raising the limit brings nothing back, but it opens seven free places, so even INT_MIN
    // qualifies again.
    table.SetMaxRecords(10);
    EXPECT_EQ(Entries(table), Descending(3));
    EXPECT_TRUE(table.IsHighScore(INT_MIN));
}

// Not a limit the game uses, but it must not reach outside the list.
TEST(GameScores, LimitBelowOneHoldsNothing) {
    for (int limit : {0, -1}) {
        TGameScores table;
        Fill(table, Descending(4));
        table.SetMaxRecords(limit);
        EXPECT_EQ(table.Count(), 0);
        EXPECT_FALSE(table.IsHighScore(INT_MAX));
        EXPECT_EQ(table.Add("x", INT_MAX), -1);
        EXPECT_EQ(table.Count(), 0);
    }
}

TEST(GameScores, DeleteAndClear) {
    TGameScores table;
    Fill(table, Descending(4));
    table.Delete(1);
    EXPECT_EQ(Entries(table), (std::vector<TGameScore>{{"p0", 100}, {"p2", 80}, {"p3", 70}}));
    // The first deletion moved p3 up from position 3 to 2.
    table.Delete(2);
    EXPECT_EQ(Entries(table), (std::vector<TGameScore>{{"p0", 100}, {"p2", 80}}));
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.MaxRecords(), 10);
}

TEST(GameScores, PositionOutsideTheTableThrows) {
    TGameScores table;
    Fill(table, Descending(3));
    // 3 is the first position past the three entries.
    for (int position : {-1, 3, INT_MAX, INT_MIN}) {
        EXPECT_THROW(table.GetItem(position), Exception) << position;
        EXPECT_THROW(table.Delete(position), Exception) << position;
    }
    EXPECT_EQ(Entries(table), Descending(3));
}

TEST(GameScores, PublishesMaxRecordsUnderItsOwnClassName) {
    TGameScores table;
    EXPECT_STREQ(table.metaObject()->className(), "TGameScores");
    EXPECT_EQ(table.property("MaxRecords").toInt(), 10);
    // In Qt, setProperty returns true only for a declared property; an unknown name would become a
    // dynamic one and give false.
    EXPECT_TRUE(table.setProperty("MaxRecords", 4));
    EXPECT_EQ(table.MaxRecords(), 4);
}

} // namespace
