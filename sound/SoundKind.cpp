/*
 * Tells a sound's kind from its leading bytes. SniffSound steps over the tags in front one at a
 * time, asking Id3TagLength how far to move. With no tag it tries every signature through KindAt;
 * after a tag it accepts only an MPEG frame header.
 */
#include "sound/SoundKind.h"

namespace {

constexpr qsizetype kId3HeaderBytes = 10;
constexpr unsigned char kId3Footer = 0x10;

unsigned char At(QByteArrayView bytes, qsizetype i) {
    return static_cast<unsigned char>(bytes[i]);
}

// The size test comes first because sliced needs its range inside the bytes; an `at` past the end
// makes the difference negative, so the answer is false.
bool HasAt(QByteArrayView bytes, qsizetype at, QByteArrayView what) {
    return bytes.size() - at >= what.size() && bytes.sliced(at, what.size()) == what;
}

// The length of the ID3v2 tag at `at`, footer included; 0 when none is there, -1 when it is
// damaged or goes past the end.
qsizetype Id3TagLength(QByteArrayView bytes, qsizetype at) {
    if (!HasAt(bytes, at, "ID3"))
        return 0;
    if (bytes.size() - at < kId3HeaderBytes)
        return -1;
    const unsigned char major = At(bytes, at + 3), revision = At(bytes, at + 4);
    if (major < 2 || major > 4 || revision == 0xFF)
        return -1;
    // Four bytes of seven bits each, so no byte has its top bit set.
    qsizetype size = 0;
    // For example, the size bytes 00 00 02 01 give 2 * 128 + 1 = 257, so the tag takes 267 bytes,
    // or 277 with a footer.
    for (int i = 6; i < 10; ++i) {
        if ((At(bytes, at + i) & 0x80) != 0)
            return -1;
        size = (size << 7) | At(bytes, at + i);
    }
    const bool footer = major == 4 && (At(bytes, at + 5) & kId3Footer) != 0;
    const qsizetype length = kId3HeaderBytes + size + (footer ? kId3HeaderBytes : 0);
    return length <= bytes.size() - at ? length : -1;
}

// A frame header's sync, and no field at a value the standard reserves.
bool IsMpegFrame(QByteArrayView bytes, qsizetype at) {
    if (bytes.size() - at < 4)
        return false;
    const unsigned char b1 = At(bytes, at + 1), b2 = At(bytes, at + 2), b3 = At(bytes, at + 3);
    const bool sync = At(bytes, at) == 0xFF && (b1 & 0xE0) == 0xE0;
    const bool version = ((b1 >> 3) & 3) != 1;
    const bool layer = ((b1 >> 1) & 3) != 0;
    const bool bitrate = (b2 >> 4) != 15;
    const bool rate = ((b2 >> 2) & 3) != 3;
    const bool emphasis = (b3 & 3) != 2;
    return sync && version && layer && bitrate && rate && emphasis;
}

TSoundKind KindAt(QByteArrayView bytes, qsizetype at) {
    if (HasAt(bytes, at, "RIFF") && HasAt(bytes, at + 8, "WAVE"))
        return TSoundKind::Wave;
    if (HasAt(bytes, at, "FORM") && (HasAt(bytes, at + 8, "AIFF") || HasAt(bytes, at + 8, "AIFC")))
        return TSoundKind::Aiff;
    if (HasAt(bytes, at, "fLaC"))
        return TSoundKind::Flac;
    if (HasAt(bytes, at, "OggS"))
        return TSoundKind::Ogg;
    if (IsMpegFrame(bytes, at))
        return TSoundKind::Mpeg;
    return TSoundKind::Unknown;
}

} // namespace

TSoundStart SniffSound(QByteArrayView bytes) {
    qsizetype at = 0;
    for (int tags = 0;; ++tags) {
        const qsizetype length = Id3TagLength(bytes, at);
        // Four tags are stepped over and a fifth makes the file Unknown. Each length found is at
        // least 10 and fits in what is left, so the loop ends and `at` stays within the bytes.
        if (length < 0 || (length > 0 && tags == kMaxId3Tags))
            return {};
        if (length == 0)
            break;
        at += length;
    }
    if (at == 0)
        return {KindAt(bytes, 0), 0};
    return IsMpegFrame(bytes, at) ? TSoundStart{TSoundKind::Mpeg, at} : TSoundStart{};
}
