/*
 * Builds and skips the header in front of a component stream, through TValueWriter and
 * TValueReader so that both directions share their little-endian layout. The header takes 10 bytes
 * plus the name: 15 for a five-letter class.
 */
#include "app/settings/ResourceHeader.h"

#include "app/settings/ValueReader.h"
#include "app/settings/ValueWriter.h"
#include "common/Exception.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint8_t kNumberedType = 0xFF;
constexpr std::uint16_t kRawDataType = 10;
constexpr std::uint16_t kMemoryFlags = 0x1030;
constexpr qsizetype kMaxNameLength = 63;

} // namespace

QByteArray ResourceHeader(QByteArrayView className, qsizetype streamLength) {
    TValueWriter out;
    out.WriteByte(kNumberedType);
    out.WriteUInt16(kRawDataType);
    out.WriteBytes(
        className.first(std::min(className.size(), kMaxNameLength)).toByteArray().toUpper());
    out.WriteByte(0);
    out.WriteUInt16(kMemoryFlags);
    out.WriteInt32(static_cast<std::int32_t>(streamLength));
    return out.Bytes();
}

qsizetype SkipResourceHeader(QByteArrayView bytes) {
    const Exception invalid(QStringLiteral("Invalid stream format"));
    try {
        TValueReader in(bytes);
        if (in.ReadByte() != kNumberedType || in.ReadUInt16() != kRawDataType)
            throw invalid;
        // The name may have 63 bytes: the 64th byte read has to be the NUL, since a nonzero one
        // finds `length` at 63 and throws. This also bounds the search.
        for (qsizetype length = 0; in.ReadByte() != 0; ++length)
            if (length == kMaxNameLength)
                throw invalid;
        in.ReadUInt16();
        in.ReadUInt32();
        return in.Position();
    } catch (const Exception &) {
        throw invalid; // a header cut short is as foreign as a wrong one
    }
}
