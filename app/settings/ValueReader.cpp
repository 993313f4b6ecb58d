/*
 * Decodes little-endian numbers, short strings and tagged values from a byte view. Every read ends
 * up in ReadBytes, the one place that checks the bounds and moves the position, so items have to
 * be read in the order they were written. ReadValue takes the tag, picks the decoder and returns a
 * variant that carries the value's type.
 */
#include "app/settings/ValueReader.h"

#include "app/settings/StreamLimits.h"
#include "app/settings/ValueTag.h"
#include "common/Exception.h"

std::uint8_t TValueReader::ReadByte() {
    return static_cast<std::uint8_t>(ReadBytes(1)[0]);
}

std::uint16_t TValueReader::ReadUInt16() {
    QByteArrayView b = ReadBytes(2);
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[0]) |
                                      static_cast<std::uint8_t>(b[1]) << 8);
}

std::uint32_t TValueReader::ReadUInt32() {
    QByteArrayView b = ReadBytes(4);
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(b[i]);
    return value;
}

QByteArrayView TValueReader::ReadBytes(qsizetype count) {
    // Comparing with what is left avoids a sum that could overflow. A start position past the end
    // makes the remainder negative, so even a count of 0 throws.
    if (count < 0 || count > bytes_.size() - position_)
        throw Exception(QStringLiteral("Stream read error"));
    QByteArrayView part = bytes_.sliced(position_, count);
    position_ += count;
    return part;
}

QByteArray TValueReader::ReadShortString() {
    return ReadBytes(ReadByte()).toByteArray();
}

TStreamValue TValueReader::ReadValue() {
    std::uint8_t tag = ReadByte();
    switch (static_cast<TValueTag>(tag)) {
    case TValueTag::Int8:
        // The cast to the signed type restores the sign before widening: 0xFE gives -2, not 254.
        return std::int32_t{static_cast<std::int8_t>(ReadByte())};
    case TValueTag::Int16:
        return std::int32_t{static_cast<std::int16_t>(ReadUInt16())};
    case TValueTag::Int32:
        return static_cast<std::int32_t>(ReadUInt32());
    case TValueTag::String:
        return QString::fromLatin1(ReadBytes(ReadByte()));
    case TValueTag::LString:
        return ReadLongText(false);
    case TValueTag::Utf8String:
        return ReadLongText(true);
    case TValueTag::Ident:
        return TIdent{ReadShortString()};
    case TValueTag::False:
        return false;
    case TValueTag::True:
        return true;
    case TValueTag::Set:
        return ReadSetMembers();
    }
    throw Exception(QStringLiteral("Unknown value tag %1").arg(tag));
}

QString TValueReader::ReadLongText(bool utf8) {
    std::uint32_t length = ReadUInt32();
    if (length > (utf8 ? 3 : 1) * kMaxTextLength)
        throw Exception(QStringLiteral("Text too long"));
    QByteArrayView bytes = ReadBytes(static_cast<qsizetype>(length));
    QString text = utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    // The byte limit alone does not bound the text: 12288 bytes pass it as UTF-8, but if they are
    // all ASCII they make 12288 units, three times the limit.
    if (text.size() > kMaxTextLength)
        throw Exception(QStringLiteral("Text too long"));
    return text;
}

TSetMembers TValueReader::ReadSetMembers() {
    TSetMembers set;
    for (QByteArray name = ReadShortString(); !name.isEmpty(); name = ReadShortString())
        set.names.append(name);
    return set;
}
