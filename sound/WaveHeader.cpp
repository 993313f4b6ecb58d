/*
 * Judges a RIFF WAVE file by its chunk headers, without decoding a sample. CheckWaveHeader walks
 * the chunks, has ReadFormat parse the format and notes the size of the data. Only after the walk
 * are the fields tested by BitsFit and the length worked out by FramesOf.
 */
#include "sound/WaveHeader.h"

#include <optional>

namespace {

enum : std::uint16_t {
    kPcm = 0x0001,
    kMsAdpcm = 0x0002,
    kFloat = 0x0003,
    kALaw = 0x0006,
    kMuLaw = 0x0007,
    kImaAdpcm = 0x0011,
    kExtensible = 0xFFFE,
};

// Reads `size` bytes, at most four, lowest byte first in the file. The caller makes sure they are
// there.
std::uint32_t Little(const QByteArray &bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct TFormat {
    std::uint16_t encoding = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    // Stays 0 for every encoding but the two ADPCM ones, which is how FramesOf tells them apart.
    std::uint32_t adpcmFramesPerBlock = 0;
};

// The `fmt ` chunk's body at `at`, `length` bytes long (which fit in the file).
std::optional<TFormat> ReadFormat(const QByteArray &bytes, qsizetype at, std::uint32_t length) {
    if (length < 16)
        return std::nullopt;
    TFormat f;
    f.encoding = static_cast<std::uint16_t>(Little(bytes, at, 2));
    f.channels = static_cast<std::uint16_t>(Little(bytes, at + 2, 2));
    f.rate = Little(bytes, at + 4, 4);
    f.blockAlign = static_cast<std::uint16_t>(Little(bytes, at + 12, 2));
    f.bits = static_cast<std::uint16_t>(Little(bytes, at + 14, 2));
    // The count of extension bytes is there only from length 18 on; a plain 16-byte body has none.
    const std::uint32_t extra = length >= 18 ? Little(bytes, at + 16, 2) : 0;
    if (f.encoding == kExtensible) {
        // The sub-format's GUID begins with the plain encoding it stands for.
        if (length < 40 || extra < 22)
            return std::nullopt;
        f.encoding = static_cast<std::uint16_t>(Little(bytes, at + 24, 2));
        if (f.encoding != kPcm && f.encoding != kFloat)
            return std::nullopt;
    } else if (f.encoding == kMsAdpcm || f.encoding == kImaAdpcm) {
        if (length < 20 || extra < 2)
            return std::nullopt;
        f.adpcmFramesPerBlock = Little(bytes, at + 18, 2);
    }
    return f;
}

// Two channels of 16 bits need a blockAlign of 4. With at least one channel, every accepted format
// has a blockAlign above 0, which FramesOf divides by.
bool BitsFit(const TFormat &f) {
    const unsigned frameBytes = unsigned{f.channels} * f.bits / 8;
    switch (f.encoding) {
    case kPcm:
        return (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32) &&
               f.blockAlign == frameBytes;
    case kFloat:
        return (f.bits == 32 || f.bits == 64) && f.blockAlign == frameBytes;
    case kALaw:
    case kMuLaw:
        return f.bits == 8 && f.blockAlign == frameBytes;
    case kMsAdpcm:
    case kImaAdpcm:
        return f.bits == 4 && f.blockAlign > 0 && f.adpcmFramesPerBlock > 0;
    default:
        return false;
    }
}

std::uint64_t FramesOf(const TFormat &f, std::uint32_t dataBytes) {
    if (f.adpcmFramesPerBlock == 0)
        return dataBytes / f.blockAlign;
    // A partial last block counts as a whole one: 1000 bytes in blocks of 256 make 4 blocks. The
    // sum is done in 64 bits so that it cannot wrap.
    const std::uint64_t blocks = (std::uint64_t{dataBytes} + f.blockAlign - 1) / f.blockAlign;
    return blocks * f.adpcmFramesPerBlock;
}

} // namespace

TMediaError CheckWaveHeader(const QByteArray &bytes, std::uint32_t maxMs) {
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return TMediaError::None;
    std::optional<TFormat> format;
    std::optional<std::uint32_t> dataBytes;
    // Chunks: four bytes of name, four of length, the data, a pad byte after an odd length.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = Little(bytes, at + 4, 4);
        if (std::uint64_t{length} > static_cast<std::uint64_t>(bytes.size() - at - 8))
            return TMediaError::NotASound; // cut short, or a length that was never written
        const QByteArray name = bytes.mid(at, 4);
        // The first `fmt ` and the first `data` count. A `fmt ` after the data is passed over,
        // which leaves the format empty and the file refused below.
        if (name == "fmt " && !format && !dataBytes) {
            format = ReadFormat(bytes, at + 8, length);
            if (!format)
                return TMediaError::NotASound;
        } else if (name == "data" && !dataBytes) {
            dataBytes = length;
        }
        // A length of 5 moves on 8 + 5 + 1 = 14 bytes. A missing pad byte at the end only takes
        // `at` past the end, and the loop stops.
        at += 8 + static_cast<qsizetype>(length) + (length & 1);
    }
    if (!format || !dataBytes)
        return TMediaError::NotASound;
    const TFormat &f = *format;
    // The channel count is tested before BitsFit, so FramesOf is reached only with a blockAlign
    // above 0.
    if (f.channels < 1 || f.channels > kMaxSoundChannels || f.rate < kMinSoundRate ||
        f.rate > kMaxSoundRate || !BitsFit(f))
        return TMediaError::NotASound;
    // Multiplied out rather than divided, so nothing is rounded: at 44100 Hz and 30000 ms, 1323000
    // frames pass and one more is too long.
    if (FramesOf(f, *dataBytes) * 1000 > std::uint64_t{maxMs} * f.rate)
        return TMediaError::SoundTooLong;
    return TMediaError::None;
}
