#pragma once

#include "app/settings/StreamValue.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// Reads the stream's primitive items from bytes it does not own. Every read that would pass the
// end throws "Stream read error", before anything is allocated for it.
class TValueReader {
  public:
    explicit TValueReader(QByteArrayView bytes, qsizetype position = 0)
        : bytes_(bytes), position_(position) {}

    std::uint8_t ReadByte();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    QByteArrayView ReadBytes(qsizetype count);
    // One length byte and that many bytes; an empty result ends a list.
    QByteArray ReadShortString();
    // A tag and its data; a tag that is not a value, or a text over kMaxTextLength, throws.
    TStreamValue ReadValue();

    qsizetype Position() const { return position_; }

  private:
    QString ReadLongText(bool utf8);
    TSetMembers ReadSetMembers();

    QByteArrayView bytes_;
    qsizetype position_;
};
