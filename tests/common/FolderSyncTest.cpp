// A whole-file save reaches the disk in the order that survives a power cut: the new file's
// bytes, then the rename into its place, then the folder that holds the rename.
#include "common/WholeFileSave.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// What one sync was asked for, and what stood under the file's name at that moment.
struct Synced {
    bool folder;
    ino_t inode;
    QByteArray underName;
};

QByteArray Read(const QString &name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(FolderSync, TheFolderIsSyncedAfterTheNewFileIsInPlace) {
    struct Case {
        const char *what;
        int folderError; // what the folder's sync fails with; 0: it succeeds
        TWholeFileSave::TFailure failure;
    };
    const Case cases[] = {
        {"synced", 0, TWholeFileSave::TFailure::None},
        {"the disk fails", EIO, TWholeFileSave::TFailure::Folder},
        {"a file system that cannot sync folders", EINVAL, TWholeFileSave::TFailure::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString name = dir.filePath("Brikon.dat");
        {
            QFile old(name);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        struct stat folder {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &folder), 0);

        std::vector<Synced> synced;
        const TWholeFileSave saved = SaveWholeFile(name, "new", [&](int fd) {
            struct stat st {};
            EXPECT_EQ(::fstat(fd, &st), 0);
            synced.push_back({S_ISDIR(st.st_mode), st.st_ino, Read(name)});
            if (S_ISDIR(st.st_mode) && c.folderError != 0) {
                errno = c.folderError;
                return -1;
            }
            return ::fsync(fd);
        });

        ASSERT_EQ(synced.size(), 2u);
        EXPECT_FALSE(synced[0].folder) << "the new file first";
        EXPECT_EQ(synced[0].underName, "old") << "before it replaces the old one";
        EXPECT_TRUE(synced[1].folder) << "then its folder";
        EXPECT_EQ(synced[1].inode, folder.st_ino);
        EXPECT_EQ(synced[1].underName, "new") << "once the new file is in place";
        EXPECT_EQ(saved.Failure, c.failure);
        EXPECT_EQ(saved.Reason.isEmpty(), c.failure == TWholeFileSave::TFailure::None);
        EXPECT_EQ(Read(name), "new");
    }
}

} // namespace
