/*
 * Encodes values as tag and data, the counterpart of TValueReader. WriteValue dispatches on the
 * variant's type, and everything ends in appends to one buffer that are not undone: a name that is
 * too long throws after its tag was written, so the bytes are usable only if no call threw.
 */
#include "app/settings/ValueWriter.h"

#include "app/settings/StreamLimits.h"
#include "app/settings/ValueTag.h"
#include "common/Exception.h"

#include <algorithm>

void TValueWriter::WriteByte(std::uint8_t value) {
    bytes_.append(static_cast<char>(value));
}

void TValueWriter::WriteBytes(QByteArrayView bytes) {
    bytes_.append(bytes);
}

void TValueWriter::WriteUInt16(std::uint16_t value) {
    WriteByte(static_cast<std::uint8_t>(value));
    WriteByte(static_cast<std::uint8_t>(value >> 8));
}

void TValueWriter::WriteInt32(std::int32_t value) {
    // Shifting the unsigned pattern gives exact bytes for negatives too: -2 goes out as FE FF FF
    // FF.
    auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        WriteByte(static_cast<std::uint8_t>(bits >> shift));
}

void TValueWriter::WriteShortString(QByteArrayView text) {
    if (text.size() > 255)
        throw Exception(QStringLiteral("Name too long for the settings file: %1")
                            .arg(QString::fromUtf8(text.first(40))));
    WriteByte(static_cast<std::uint8_t>(text.size()));
    WriteBytes(text);
}

void TValueWriter::WriteValue(const TStreamValue &value) {
    if (const auto *number = std::get_if<std::int32_t>(&value)) {
        WriteInteger(*number);
    } else if (const auto *flag = std::get_if<bool>(&value)) {
        WriteByte(static_cast<std::uint8_t>(*flag ? TValueTag::True : TValueTag::False));
    } else if (const auto *ident = std::get_if<TIdent>(&value)) {
        WriteByte(static_cast<std::uint8_t>(TValueTag::Ident));
        WriteShortString(ident->name);
    } else if (const auto *text = std::get_if<QString>(&value)) {
        WriteText(*text);
    } else {
        WriteByte(static_cast<std::uint8_t>(TValueTag::Set));
        // An empty name would be a lone 0 byte and end the set early, so the names must not be
        // empty.
        for (const QByteArray &name : std::get<TSetMembers>(value).names)
            WriteShortString(name);
        WriteEnd();
    }
}

void TValueWriter::WriteInteger(std::int32_t value) {
    // The limits are those of the signed types the reader casts to: 200 needs the 16-bit tag, as
    // the single byte C8 would read back as -56.
    if (value >= -128 && value <= 127) {
        WriteByte(static_cast<std::uint8_t>(TValueTag::Int8));
        WriteByte(static_cast<std::uint8_t>(value));
    } else if (value >= -32768 && value <= 32767) {
        WriteByte(static_cast<std::uint8_t>(TValueTag::Int16));
        WriteUInt16(static_cast<std::uint16_t>(value));
    } else {
        WriteByte(static_cast<std::uint8_t>(TValueTag::Int32));
        WriteInt32(value);
    }
}

void TValueWriter::WriteText(const QString &text) {
    bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii && text.size() <= 255) {
        WriteByte(static_cast<std::uint8_t>(TValueTag::String));
        WriteShortString(text.toLatin1());
        return;
    }
    if (text.size() > kMaxTextLength)
        throw Exception(QStringLiteral("Text too long for the settings file"));
    // The length written counts encoded bytes, not characters: U+00E9 alone has length 2. At three
    // bytes a unit, 4096 units give 12288 bytes, just what the reader accepts.
    QByteArray bytes = ascii ? text.toLatin1() : text.toUtf8();
    WriteByte(static_cast<std::uint8_t>(ascii ? TValueTag::LString : TValueTag::Utf8String));
    WriteInt32(static_cast<std::int32_t>(bytes.size()));
    WriteBytes(bytes);
}
