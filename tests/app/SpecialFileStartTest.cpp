// The window starts at once with a pipe, which no writer ever opens, under one of its files'
// names: as if that file were missing.
#include "WindowFixture.h"
#include "support/SpecialFiles.h"

#include <QFile>
#include <sys/stat.h>

namespace {

class PipeAtStart : public WindowTest, public testing::WithParamInterface<QString> {};

TEST_P(PipeAtStart, TheWindowStartsAsWithoutThatFile) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(GetParam()).constData(), 0600), 0);
    EXPECT_TRUE(special::ReturnsWithoutWaiting(GetParam(), [&] { form = Open(); }));
    EXPECT_FALSE(form->Closed());
    EXPECT_EQ(log->messages, QStringList());
}

INSTANTIATE_TEST_SUITE_P(EachFile, PipeAtStart, testing::Values(kScores, kRes),
                         [](const auto &info) { return info.index == 0 ? "Scores" : "Settings"; });

} // namespace
