#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

// What became of a save of a whole file.
struct TWholeFileSave {
    enum class TFailure {
        None,
        Create, // no new file could be made there (or what stands there is not ours to replace)
        Write,  // the new file could not be written whole (a full disk): it is gone again
        Folder, // the new file is in place, but its folder did not reach the disk: a power cut
                // may still bring back the old file or none
    };
    TFailure Failure = TFailure::None;
    QString Reason; // as the system words it; empty after a good save

    explicit operator bool() const { return Failure == TFailure::None; }
};

// Puts `bytes` under `fileName` whole or not at all: they go to a new file beside it, which
// replaces the old one only once every byte has reached the disk, and then the folder that
// names it is sent to the disk too. A failure before the replacement leaves the old file as it
// was. A pipe, a device or a folder under the name is refused (see MayReplace).
TWholeFileSave SaveWholeFile(const QString &fileName, QByteArrayView bytes);

// The call that sends an open file or folder to the disk (::fsync, or a test's stand-in that
// sees which is sent when): returns 0, or -1 with errno set.
using TDiskSync = std::function<int(int fd)>;
TWholeFileSave SaveWholeFile(const QString &fileName, QByteArrayView bytes, const TDiskSync &sync);
