#pragma once

#include <QByteArrayView>
#include <QString>

// What became of a save of a whole file.
struct TWholeFileSave {
    enum class TFailure {
        None,
        Create, // no new file could be made there (or what stands there is not ours to replace)
        Write,  // the new file could not be written whole (a full disk): it is gone again
    };
    TFailure Failure = TFailure::None;
    QString Reason; // as the system words it; empty after a good save

    explicit operator bool() const { return Failure == TFailure::None; }
};

// Puts `bytes` under `fileName` whole or not at all: they go to a new file beside it, which
// replaces the old one only once every byte has reached the disk. Any failure leaves the old
// file as it was. A pipe, a device or a folder under the name is refused (see MayReplace).
TWholeFileSave SaveWholeFile(const QString &fileName, QByteArrayView bytes);
