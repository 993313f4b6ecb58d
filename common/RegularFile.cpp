#include "common/RegularFile.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TRegularFile::TRegularFile(const QString &fileName) : file_(fileName) {
    // Without O_NONBLOCK a pipe with no writer would hold the open for ever; O_NOCTTY keeps a
    // terminal from becoming ours.
    const int fd = ::open(QFile::encodeName(fileName).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        status_ = error == ENOENT ? TStatus::Missing : TStatus::Refused;
        error_ = qt_error_string(error);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error_ = S_ISDIR(info.st_mode) ? qt_error_string(EISDIR)
                 : info.st_mode != 0   ? QStringLiteral("Not a regular file")
                                       : qt_error_string(errno);
        ::close(fd);
        return;
    }
    // A regular file never blocks anyway; the flag goes so that reads behave as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error_ = file_.errorString();
        ::close(fd);
        return;
    }
    size_ = info.st_size;
    status_ = TStatus::Open;
}

bool MayReplace(const QString &fileName) {
    const QFileInfo info(fileName);
    return !info.exists() || info.isFile();
}
