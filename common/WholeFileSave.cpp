#include "common/WholeFileSave.h"

#include "common/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The rename that put the new file in place is written in its folder, and only the folder's
// own sync makes it last. A file system that cannot sync a folder (EINVAL) and a folder this
// process may write to but not open cannot do better, so they count as done.
TWholeFileSave SyncFolderOf(const QString &fileName, const TDiskSync &sync) {
    using TFailure = TWholeFileSave::TFailure;
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES ? TWholeFileSave{}
                               : TWholeFileSave{TFailure::Folder, qt_error_string(errno)};
    const int synced = sync(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0 && error != EINVAL && error != ENOTSUP)
        return {TFailure::Folder, qt_error_string(error)};
    return {};
}

} // namespace

TWholeFileSave SaveWholeFile(const QString &fileName, QByteArrayView bytes) {
    return SaveWholeFile(fileName, bytes, [](int fd) { return ::fsync(fd); });
}

TWholeFileSave SaveWholeFile(const QString &fileName, QByteArrayView bytes, const TDiskSync &sync) {
    using TFailure = TWholeFileSave::TFailure;
    if (!MayReplace(fileName))
        return {TFailure::Create, QStringLiteral("Not a regular file")};
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {TFailure::Create, file.errorString()};
    // Each step is checked here because commit() checks too little: Qt 6.4 misses an error of
    // its last flush and ignores one of its fsync, and would then rename a cut-off file over the
    // old one. Until commit() the old file is untouched, and the new one goes with `file`.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        return {TFailure::Write, file.errorString()};
    if (sync(file.handle()) != 0)
        return {TFailure::Write, qt_error_string(errno)};
    if (!file.commit())
        return {TFailure::Write, file.errorString()};
    return SyncFolderOf(fileName, sync);
}
