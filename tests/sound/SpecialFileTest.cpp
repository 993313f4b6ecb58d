// Whatever stands under a sound's name: only a regular file is read, and nothing waits on a pipe.
#include "support/SpecialFiles.h"

#include "common/Exception.h"
#include "sound/DravexSound.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SoundSpecialFile : public testing::TestWithParam<special::TCase> {};

TEST_P(SoundSpecialFile, CannotBeReadAndIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sndBlock.mp3"));
    if (!special::Make(GetParam().kind, path))
        GTEST_SKIP() << GetParam().what << " cannot be made here";
    TDravexSound sound;
    sound.SetFileName(path);
    QString error;
    // The exception is caught inside the call: one that left it would skip joining the watchdog
    // thread, and destroying a thread that is still joinable ends the program.
    EXPECT_TRUE(special::ReturnsWithoutWaiting(path, [&] {
        try {
            sound.Open();
        } catch (const Exception &e) {
            error = e.Message();
        }
    }));
    // Fails as well when Open() throws nothing, since error then stays empty.
    EXPECT_EQ(error.toStdString(), "The sound file cannot be read.");
    EXPECT_FALSE(sound.Opened());
}

// gtest wants letters, digits and underscores in a test's name, hence `name` and not `what`, which
// has blanks.
INSTANTIATE_TEST_SUITE_P(EachKind, SoundSpecialFile, testing::ValuesIn(special::Cases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
