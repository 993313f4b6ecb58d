/*
 * Saves sample windows to files, loads them into fresh windows, and checks what both sides do when
 * they must fail. The tests share a fixture that holds a temporary directory and the table of
 * component classes; googletest builds it anew for each test, so a file left by one test is not
 * seen by the next. Successful saves are compared byte for byte with WriteWindowResource, failures
 * by the message of the exception.
 */
#include "SampleWindow.h"

#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WindowFile : public testing::Test {
  protected:
    QString PathOf(const QString &name) const { return dir_.filePath(name); }

    // A file that cannot be opened gives the same empty array as an empty one, so compare the
    // result with bytes that are not empty.
    static QByteArray Contents(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Returns void because the ASSERT macros leave the function with a plain return.
    static void Put(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Gives a null string when nothing is thrown, so a missing error fails the comparison with the
    // expected text. Exceptions of other types pass through to googletest.
    static QString ErrorOf(const std::function<void()> &operation) {
        try {
            operation();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    }

    QTemporaryDir dir_;
    TComponentClasses classes_ = SampleClasses();
};

TEST_F(WindowFile, SavedIsLoadedBack) {
    TSampleWindow window;
    BuildSampleWindow(window);
    window.kt->speed = 250;
    QString path = PathOf(QStringLiteral("DravexBrikon.res"));
    SaveWindowFile(path, &window, classes_);
    EXPECT_EQ(Contents(path), WriteWindowResource(&window, classes_));

    // Left unbuilt on purpose: the load itself has to create kt and set the pointer.
    TSampleWindow copy;
    LoadWindowFile(path, &copy, classes_);
    EXPECT_EQ(copy.kt->speed, 250);
}

TEST_F(WindowFile, SaveReplacesALongerFileWhole) {
    QString path = PathOf(QStringLiteral("DravexBrikon.res"));
    // Old bytes left after the new end would show as a tail of x in the comparison.
    Put(path, QByteArray(100000, 'x'));
    TSampleWindow window;
    BuildSampleWindow(window);
    SaveWindowFile(path, &window, classes_);
    EXPECT_EQ(Contents(path), WriteWindowResource(&window, classes_));
}

// Nothing is half written: the previous file stays as it was and no scrap is left beside it.
TEST_F(WindowFile, FailedSaveLeavesThePreviousFile) {
    QString path = PathOf(QStringLiteral("DravexBrikon.res"));
    Put(path, "previous");
    TSampleWindow window;
    BuildSampleWindow(window);
    // 2^40 does not fit in 32 bits, so the save fails at a property, after the previous file is in
    // place.
    window.kt->wide = 1LL << 40;
    EXPECT_EQ(ErrorOf([&] { SaveWindowFile(path, &window, classes_); }),
              "Error writing kt.Wide: Property value out of range");
    EXPECT_EQ(Contents(path), "previous");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"DravexBrikon.res"}));
}

TEST_F(WindowFile, SaveWhereNoFileCanBeCreatedFails) {
    QString path = PathOf(QStringLiteral("missing/DravexBrikon.res"));
    TSampleWindow window;
    QString error = ErrorOf([&] { SaveWindowFile(path, &window, classes_); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(path)))
        << error.toStdString();
    // Some text must follow the prefix, but its wording is not fixed here.
    EXPECT_GT(error.size(), QStringLiteral("Cannot create file \"%1\". ").arg(path).size());
}

TEST_F(WindowFile, LoadOfAMissingFileFails) {
    QString path = PathOf(QStringLiteral("DravexBrikon.res"));
    TSampleWindow window;
    QString error = ErrorOf([&] { LoadWindowFile(path, &window, classes_); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path)))
        << error.toStdString();
}

TEST_F(WindowFile, LoadOfAForeignFileFails) {
    QString path = PathOf(QStringLiteral("DravexBrikon.res"));
    Put(path, "[settings]\nspeed=500\n");
    TSampleWindow window;
    EXPECT_EQ(ErrorOf([&] { LoadWindowFile(path, &window, classes_); }), "Invalid stream format");
}

// Far larger than any window: not read into memory at all.
TEST_F(WindowFile, LoadOfAHugeFileFails) {
    QString path = PathOf(QStringLiteral("DravexBrikon.res"));
    TSampleWindow window;
    BuildSampleWindow(window);
    SaveWindowFile(path, &window, classes_);
    // Growing a file that was saved properly keeps its beginning valid, so the size alone causes
    // the refusal.
    ASSERT_TRUE(QFile::resize(path, 64 * 1024 * 1024));
    TSampleWindow copy;
    EXPECT_EQ(ErrorOf([&] { LoadWindowFile(path, &copy, classes_); }), "Stream read error");
    // Still null: the load gave up before creating any component.
    EXPECT_EQ(copy.kt, nullptr);
}

} // namespace
