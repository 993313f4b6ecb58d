#pragma once

#include "app/settings/StreamValue.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// Appends the stream's primitive items, little-endian, to a growing byte array.
class TValueWriter {
  public:
    void WriteByte(std::uint8_t value);
    void WriteBytes(QByteArrayView bytes);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    // One length byte and the bytes; longer than 255 bytes throws.
    void WriteShortString(QByteArrayView text);
    // The tag and data of a value: the smallest integer tag that holds it, texts as 6, 12 or 20;
    // a text over kMaxTextLength throws.
    void WriteValue(const TStreamValue &value);
    // The 0 byte that ends a property list or a list of children.
    void WriteEnd() { WriteByte(0); }

    const QByteArray &Bytes() const { return bytes_; }

  private:
    void WriteInteger(std::int32_t value);
    void WriteText(const QString &text);

    QByteArray bytes_;
};
