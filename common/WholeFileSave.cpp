#include "common/WholeFileSave.h"

#include "common/RegularFile.h"

#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

TWholeFileSave SaveWholeFile(const QString &fileName, QByteArrayView bytes) {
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
    if (::fsync(file.handle()) != 0)
        return {TFailure::Write, qt_error_string(errno)};
    if (!file.commit())
        return {TFailure::Write, file.errorString()};
    return {};
}
