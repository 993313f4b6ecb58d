// Whatever stands under the settings file's name: only a regular file is read, and nothing waits
// on a pipe.
#include "SampleWindow.h"
#include "support/SpecialFiles.h"

#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsSpecialFile : public testing::TestWithParam<special::TCase> {
  protected:
    void SetUp() override {
        if (!special::Make(GetParam().kind, path))
            GTEST_SKIP() << GetParam().what << " cannot be made here";
    }

    // The error `call` ends with; it must end without waiting on what stands there.
    QString ErrorWithoutWaiting(const std::function<void()> &call) {
        QString error;
        EXPECT_TRUE(special::ReturnsWithoutWaiting(path, [&] {
            try {
                call();
            } catch (const Exception &e) {
                error = e.Message();
            }
        }));
        return error;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DravexBrikon.res"));
    TSampleWindow window;
};

TEST_P(SettingsSpecialFile, CannotBeOpenedAndIsRefusedAtOnce) {
    const QString error =
        ErrorWithoutWaiting([&] { LoadWindowFile(path, &window, SampleClasses()); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot open file \"%1\".").arg(path)))
        << error.toStdString();
}

// A save at closing leaves it standing and says why, so the window can offer its way out.
TEST_P(SettingsSpecialFile, IsNotReplacedByASave) {
    const QString error =
        ErrorWithoutWaiting([&] { SaveWindowFile(path, &window, SampleClasses()); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file \"%1\".").arg(path)))
        << error.toStdString();
    EXPECT_FALSE(QFileInfo(path).isFile());
}

INSTANTIATE_TEST_SUITE_P(EachKind, SettingsSpecialFile, testing::ValuesIn(special::Cases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
