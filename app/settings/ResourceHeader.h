#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The resource header in front of the component stream: 0xFF, the type 10 (raw data) as 16 bits,
// the resource name and a NUL, the flags 0x1030, and the stream's length as 32 bits.

// The header for a stream of `streamLength` bytes; the name is `className` in capitals, cut to 63.
QByteArray ResourceHeader(QByteArrayView className, qsizetype streamLength);

// The offset of the stream behind the header. Only the first byte and the type are checked
// (anything else throws "Invalid stream format"); name, flags and length are skipped unexamined.
qsizetype SkipResourceHeader(QByteArrayView bytes);
