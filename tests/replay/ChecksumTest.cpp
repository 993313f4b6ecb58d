#include "replay/ReplayFormat.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

struct CheckValue {
    QByteArray bytes;
    std::uint32_t crc;
};

// The replay's checksum is CRC-32 as zip and PNG have it: the published check values, so that a
// faster way of working it out cannot drift from the files already written.
TEST(ReplayChecksum, IsTheCrc32OfZipAndPng) {
    const CheckValue cases[] = {
        {"", 0x00000000u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {QByteArray(32, '\xFF'), 0xFF6CAB0Bu},
    };
    for (const CheckValue &c : cases)
        EXPECT_EQ(ReplayChecksum(c.bytes), c.crc) << c.bytes.toHex().constData();
}

} // namespace
