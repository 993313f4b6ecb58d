#include "sound/WaveChunks.h"

#include <cstdint>

namespace {

std::uint32_t LittleEndian32(const QByteArray &bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

bool WaveChunksFit(const QByteArray &bytes) {
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return true;
    // Chunks: four bytes of name, four of length, the data, a pad byte after an odd length.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = LittleEndian32(bytes, at + 4);
        if (static_cast<std::uint64_t>(length) > static_cast<std::uint64_t>(bytes.size() - at - 8))
            return false;
        at += 8 + static_cast<qsizetype>(length) + (length & 1);
    }
    return true;
}
