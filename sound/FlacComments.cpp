/*
 * Walks the metadata blocks of a FLAC stream in memory and relabels comment blocks in place, so
 * that no length or offset changes.
 */
#include "sound/FlacComments.h"

namespace {

constexpr int kPadding = 1;
constexpr int kVorbisComment = 4;

} // namespace

void DisarmFlacComments(QByteArray &bytes) {
    if (!bytes.startsWith("fLaC"))
        return;
    // Each metadata block: one byte of last-block flag (top bit) and type, three of length.
    qsizetype at = 4;
    while (at + 4 <= bytes.size()) {
        const auto header = static_cast<unsigned char>(bytes[at]);
        const qsizetype length = (qsizetype{static_cast<unsigned char>(bytes[at + 1])} << 16) |
                                 (qsizetype{static_cast<unsigned char>(bytes[at + 2])} << 8) |
                                 static_cast<unsigned char>(bytes[at + 3]);
        // The last-block flag is kept: 0x84, a final comment block, becomes 0x81, a final padding
        // block.
        if ((header & 0x7F) == kVorbisComment)
            bytes[at] = static_cast<char>((header & 0x80) | kPadding);
        if ((header & 0x80) != 0)
            return;
        at += 4 + length;
    }
}
