// Whatever stands under a replay's name or the order's: only a regular file is read, and
// nothing waits on a pipe (the listing reads them all, a file manager may pass any of them).
#include "support/SpecialFiles.h"

#include "replay/ReplayStore.h"
#include "scores/GameScores.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReplaySpecialFile : public testing::TestWithParam<special::TCase> {
  protected:
    QTemporaryDir dir;
    const QString scoreFile = dir.filePath(QStringLiteral("Brikon.dat"));
    const TReplayStore store{scoreFile};
};

TEST_P(ReplaySpecialFile, AsAReplayIsRefusedAtOnce) {
    const QString path = dir.filePath(QStringLiteral("game.dbr"));
    if (!special::Make(GetParam().kind, path))
        GTEST_SKIP() << GetParam().what << " cannot be made here";
    TReplayRead read;
    EXPECT_TRUE(special::ReturnsWithoutWaiting(path, [&] { read = ReadReplayFile(path); }));
    EXPECT_FALSE(read.Replay);
    EXPECT_TRUE(read.Error.startsWith(QStringLiteral("The replay %1 cannot be read").arg(path)))
        << read.Error.toStdString();
}

TEST_P(ReplaySpecialFile, AsTheOrderNamesNoReplay) {
    ASSERT_TRUE(QDir().mkpath(store.Folder()));
    const QString path = store.Folder() + QStringLiteral("/order");
    if (!special::Make(GetParam().kind, path))
        GTEST_SKIP() << GetParam().what << " cannot be made here";
    TGameScores table;
    table.Add("Ann", 52);
    std::vector<QString> files;
    EXPECT_TRUE(special::ReturnsWithoutWaiting(path, [&] { files = store.Files(table); }));
    EXPECT_EQ(files, std::vector<QString>{QString()});
}

INSTANTIATE_TEST_SUITE_P(EachKind, ReplaySpecialFile, testing::ValuesIn(special::Cases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
