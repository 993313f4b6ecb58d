// Whatever stands under the score file's name: only a regular file is read, nothing waits on a
// pipe, and a save never replaces what is not a score file.
#include "ScoreTestSupport.h"
#include "support/SpecialFiles.h"

#include "common/Exception.h"
#include "scores/SharedScoreFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Table = std::vector<TGameScore>;

class ScoreSpecialFile : public testing::TestWithParam<special::TCase> {
  protected:
    void SetUp() override {
        if (!special::Make(GetParam().kind, path_))
            GTEST_SKIP() << GetParam().what << " cannot be made here";
    }

    QTemporaryDir dir_;
    QString path_ = dir_.filePath(QStringLiteral("Brikon.dat"));
};

TEST_P(ScoreSpecialFile, IsUnreadableAtOnce) {
    TGameScores table;
    Fill(table, {{"Ann", 5}});
    bool threw = false;
    EXPECT_TRUE(special::ReturnsWithoutWaiting(path_, [&] {
        try {
            table.LoadFromFile(path_);
        } catch (const Exception &) {
            threw = true;
        }
    }));
    EXPECT_TRUE(threw);
    EXPECT_EQ(Entries(table), Table{});
}

// The table the game holds stays as it was; the entry waits, unsaved, for a file it may replace.
TEST_P(ScoreSpecialFile, GameOverKeepsTheEntryAndReplacesNothing) {
    TGameScores table;
    Fill(table, {{"Ann", 5}});
    TSharedScoreFile file(table, path_);
    bool threw = false;
    EXPECT_TRUE(special::ReturnsWithoutWaiting(path_, [&] {
        file.Refresh();
        try {
            file.Add({"Bob", "Bob"}, 7);
        } catch (const Exception &) {
            threw = true;
        }
    }));
    EXPECT_TRUE(threw);
    EXPECT_EQ(Entries(table), (Table{{"Bob", 7}, {"Ann", 5}}));
    EXPECT_TRUE(file.HasUnsaved());
    EXPECT_FALSE(QFileInfo(path_).isFile());

    special::Remove(path_);
    file.SaveUnsaved();
    TGameScores onDisk;
    onDisk.LoadFromFile(path_);
    // Ann came from no file, and a missing one is empty.
    EXPECT_EQ(Entries(onDisk), (Table{{"Bob", 7}}));
}

// What stands under the lock's name is read as a lock; a save goes ahead without one.
TEST_P(ScoreSpecialFile, UnderTheLockNameHoldsNoSave) {
    special::Remove(path_);
    const QString lockName = path_ + QStringLiteral(".lock");
    ASSERT_TRUE(special::Make(GetParam().kind, lockName));
    TGameScores table;
    TSharedScoreFile file(table, path_);
    EXPECT_TRUE(special::ReturnsWithoutWaiting(lockName, [&] {
        try {
            file.Add({"Bob", "Bob"}, 7);
        } catch (const Exception &) {
        }
    }));
    TGameScores onDisk;
    onDisk.LoadFromFile(path_);
    EXPECT_EQ(Entries(onDisk), (Table{{"Bob", 7}}));
}

// The names file is read only when it is a regular file and replaced only then: the entry is
// saved all the same, and shows its bytes as the page reads them.
TEST_P(ScoreSpecialFile, UnderTheNamesFileNamesNobodyAndIsNotReplaced) {
    special::Remove(path_);
    const QString names = path_ + QStringLiteral(".replays/names");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(names).path()));
    ASSERT_TRUE(special::Make(GetParam().kind, names));
    const QFileInfo before(names);
    TGameScores table;
    TSharedScoreFile file(table, path_);
    std::vector<QString> shown;
    EXPECT_TRUE(special::ReturnsWithoutWaiting(names, [&] {
        file.Add({"J\xF6rg", QStringLiteral("J\u00F6rg")}, 7);
        shown = file.ShownNames(TCodePage("windows-1251"));
    }));
    EXPECT_FALSE(file.HasUnsaved());
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("J\u0446rg")});
    EXPECT_FALSE(QFileInfo(names).isFile() && !before.isFile()) << "replaced";
}

INSTANTIATE_TEST_SUITE_P(EachKind, ScoreSpecialFile, testing::ValuesIn(special::Cases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
