// The bounds on a file's number of components and its size, met exactly and passed by one.
#include "SampleRead.h"
#include "SampleWindow.h"
#include "StreamBytes.h"

#include "app/settings/StreamLimits.h"
#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Also counts the registered components below the window, 13 for the sample. The window itself is
// not among its own children and is not counted.
QByteArray SampleFile(int *components) {
    TSampleWindow window;
    BuildSampleWindow(window);
    const TComponentClasses classes = SampleClasses();
    *components = 0;
    // The search goes through all levels and also finds gradients, fonts and the control's helper,
    // which Contains filters out.
    for (QObject *child : window.findChildren<QObject *>())
        *components += classes.Contains(child->metaObject()->className()) ? 1 : 0;
    return WriteWindowResource(&window, classes);
}

TEST(StreamBounds, ComponentsUpToTheBoundAndOneMore) {
    int components = 0;
    QByteArray file = SampleFile(&components);
    // The start of N011's object inside Speed1: whole objects inserted here become its siblings
    // and the stream stays well formed.
    const qsizetype at = file.indexOf(Short("TSampleMenuItem") + Short("N011"));
    ASSERT_GE(at, 0);
    const QByteArray item = Leaf("TSampleMenuItem", "", "");
    file.insert(at, item.repeated(kMaxComponents - components));
    EXPECT_EQ(ReadError(file), "");
    // The insert changes the file in place, and it already held kMaxComponents, so this is exactly
    // one too many.
    EXPECT_EQ(ReadError(file.insert(at, item)), "Too many components");
}

QString LoadError(const QByteArray &bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DravexBrikon.res"));
    QFile file(path);
    // A failed write returns a text that matches neither expected result, so it cannot pass for a
    // successful load.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("not written");
    // Closing flushes the buffered bytes before the load opens the same path.
    file.close();
    TSampleWindow window;
    try {
        LoadWindowFile(path, &window, SampleClasses());
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

// Nothing after the stream is examined, so padding makes a file of any size.
TEST(StreamBounds, FileSizeUpToTheBoundAndOneMore) {
    int components = 0;
    QByteArray file = SampleFile(&components);
    file.append(QByteArray(kMaxFileSize - file.size(), '\0'));
    EXPECT_EQ(LoadError(file), "");
    EXPECT_EQ(LoadError(file + '\0'), "Stream read error");
}

} // namespace
