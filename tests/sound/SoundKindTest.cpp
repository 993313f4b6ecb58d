// Only the kinds of file we allow reach the decoder: an ID3 tag in front announces MP3, and
// whatever else follows it is refused before the decoder reads a byte.
#include "CraftedSounds.h"
#include "SoundFiles.h"

#include "common/SdlLibrary.h"
#include "sound/SndFileLibrary.h"
#include "sound/SoundDecoder.h"
#include "sound/SoundKind.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void PutBig(QByteArray &out, std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An ID3v2 tag of `major` version with `body` bytes of frames (zeros: padding), and the footer
// when `flags` ask for it.
QByteArray Id3(int major, std::uint32_t body, unsigned char flags = 0) {
    QByteArray header("ID3");
    header += static_cast<char>(major);
    header += '\0';
    header += static_cast<char>(flags);
    // The size goes out as four groups of 7 bits, the top bit of each byte clear: 2000 = 15 * 128
    // + 80 becomes 00 00 0F 50. It counts the body alone, without header or footer.
    for (int shift = 21; shift >= 0; shift -= 7)
        header += static_cast<char>((body >> shift) & 0x7F);
    QByteArray tag = header + QByteArray(static_cast<qsizetype>(body), '\0');
    // The footer repeats the other 7 header bytes after its own mark, so a body of 300 makes a tag
    // of 10 + 300 + 10 = 320 bytes.
    if ((flags & 0x10) != 0)
        tag += "3DI" + header.mid(3);
    return tag;
}

QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Silence(qsizetype bytes) {
    return QByteArray(bytes, '\0');
}

// The first bytes of formats the decoder knows and we do not allow, each a small valid file.
QByteArray Au() {
    QByteArray au(".snd");
    for (std::uint32_t field : {24u, 882u, 3u, 44100u, 1u}) // offset, bytes, 16-bit, rate, mono
        PutBig(au, field, 4);
    return au + Silence(882);
}

QByteArray Caf() {
    QByteArray caf("caff");
    PutBig(caf, 0x00010000, 4);
    caf += "desc";
    // 32 is 8 for the rate, 4 for "lpcm" and five fields of 4.
    PutBig(caf, 32, 8);
    double rate = 44100;
    std::uint64_t rateBits = 0;
    std::memcpy(&rateBits, &rate, sizeof rate);
    PutBig(caf, rateBits, 8);
    caf += "lpcm";
    for (std::uint32_t field : {0u, 2u, 1u, 1u, 16u}) // flags, bytes, frames a packet, mono, bits
        PutBig(caf, field, 4);
    caf += "data";
    // The chunk opens with a 4-byte edit count, which its size includes.
    PutBig(caf, 4 + 882, 8);
    return caf + Silence(4 + 882);
}

QByteArray Ircam() {
    // The length is passed because the literal contains a zero byte, where the constructor would
    // otherwise stop.
    QByteArray ircam("\x64\xA3\x01\x00", 4); // little-endian, rate as a float
    float rate = 44100;
    char rateBytes[4];
    std::memcpy(rateBytes, &rate, 4);
    ircam += QByteArray(rateBytes, 4);
    ircam += QByteArray("\x01\x00\x00\x00\x02\x00\x00\x00", 8); // mono, 16-bit
    // The header takes 1024 bytes; 16 are written by now, so 1008 zeros follow before the samples.
    ircam += Silence(1024 - ircam.size());
    return ircam + Silence(882);
}

QByteArray Nist() {
    QByteArray nist("NIST_1A\n   1024\nsample_count -i 441\nsample_n_bytes -i 2\n"
                    "channel_count -i 1\nsample_rate -i 44100\nsample_coding -s3 pcm\n"
                    "sample_byte_format -s2 01\nend_head\n");
    nist += QByteArray(1024 - nist.size(), ' ');
    return nist + Silence(882);
}

QByteArray Voc() {
    QByteArray voc("Creative Voice File\x1A", 20);
    // 0x001A = 26 is where the first block starts, 20 + 6; the check is ~0x010A + 0x1234 = 0x1129
    // in 16 bits.
    voc += QByteArray("\x1A\x00\x0A\x01\x29\x11", 6); // header size, version 1.10, its check
    // The block's length 0x374 = 884 takes in the rate and codec bytes besides the 882 samples.
    // Rate byte 0xA6 = 166 gives 1000000 / (256 - 166) = 11111 Hz.
    voc += QByteArray("\x01\x74\x03\x00\xA6\x00", 6); // sound block: 882 bytes, 11 kHz, 8-bit
    // 0x80 is the zero level of unsigned 8-bit samples, and the final zero byte ends the list of
    // blocks.
    return voc + QByteArray(882, '\x80') + QByteArray(1, '\0');
}

QByteArray Svx() {
    QByteArray body("8SVXVHDR");
    PutBig(body, 20, 4);
    for (std::uint32_t field : {882u, 0u, 0u}) // one-shot, repeat, high-octave samples
        PutBig(body, field, 4);
    PutBig(body, 8000, 2);
    body += QByteArray("\x01\x00", 2); // one octave, no compression
    PutBig(body, 0x10000, 4);          // full volume
    body += "BODY";
    PutBig(body, 882, 4);
    body += Silence(882);
    QByteArray svx("FORM");
    // The size counts what follows it, so the body is built first: 8 + 4 + 20 + 4 + 4 + 882 = 922
    // bytes.
    PutBig(svx, static_cast<std::uint64_t>(body.size()), 4);
    return svx + body;
}

QByteArray Aiff() {
    QByteArray body("AIFFCOMM");
    PutBig(body, 18, 4);
    PutBig(body, 1, 2);   // mono
    PutBig(body, 441, 4); // frames
    PutBig(body, 16, 2);
    // Exponent 0x400E less the bias 0x3FFF is 15, so the mantissa's top 16 bits, 0xAC44, are the
    // whole number 44100.
    body += QByteArray("\x40\x0E\xAC\x44\x00\x00\x00\x00\x00\x00", 10); // 44100, extended
    body += "SSND";
    // The 8 extra bytes are the offset and block size, both zero, which precede the samples.
    PutBig(body, 8 + 882, 4);
    body += Silence(8 + 882);
    QByteArray aiff("FORM");
    PutBig(aiff, static_cast<std::uint64_t>(body.size()), 4);
    return aiff + body;
}

struct TOther {
    const char *what;
    QByteArray bytes;
    bool decoderKnows = true; // bare, the decoder would open it
};

// Whether the decoder opens `bytes` as a file when asked directly.
bool DecoderOpens(const QByteArray &bytes) {
    TSoundFiles files;
    const QString path = files.Write(QStringLiteral("other"), bytes);
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file != nullptr)
        sf_close(file);
    return file != nullptr;
}

// The last two entries are expected to fail even bare. In the MPEG one, 0xF9 has layer bits 00,
// the reserved value, though the sync bits are right.
std::vector<TOther> OtherFormats() {
    return {
        {"WAV", TSoundFiles::ToneWav(50)},
        {"AIFF", Aiff()},
        {"FLAC", crafted::Flac({44100, 1, 4410, 4410, 4096, 0})},
        {"Ogg", FileBytes(SOUND_TEST_DATA "/tone.ogg")},
        {"AU", Au()},
        {"CAF", Caf()},
        {"IRCAM", Ircam()},
        {"NIST", Nist()},
        {"VOC", Voc()},
        {"8SVX", Svx()},
        {"text", "These are not sounds, only words.\n", false},
        {"an MPEG frame header with a reserved layer",
         QByteArray("\xFF\xF9\x50\xC4", 4) + Silence(400), false},
    };
}

QByteArray Mp3() {
    return FileBytes(DRAVEX_ASSETS "/sndBlock.mp3");
}

const TPcmFormat kOut{44100, AUDIO_S16SYS, 2};

TMediaError Decode(const QByteArray &bytes, std::vector<std::uint8_t> &pcm) {
    return DecodeSound(*TSdlLibrary::Shared(), *TSndFileLibrary::Shared(), bytes, kOut, pcm);
}

TEST(SoundKind, AnyOtherFormatBehindATagIsRefusedBeforeTheDecoder) {
    for (const TOther &other : OtherFormats()) {
        SCOPED_TRACE(other.what);
        ASSERT_FALSE(other.bytes.isEmpty());
        // Checks the sample itself: a format marked as known opens bare, so the refusal below is
        // due to its standing behind a tag, not to a broken file.
        EXPECT_EQ(DecoderOpens(other.bytes), other.decoderKnows);
        for (int major : {2, 3, 4}) {
            const QByteArray file = Id3(major, 100) + other.bytes;
            EXPECT_EQ(SniffSound(file).kind, TSoundKind::Unknown) << "ID3v2." << major;
            std::vector<std::uint8_t> pcm;
            EXPECT_EQ(Decode(file, pcm), TMediaError::NotASound);
        }
    }
}

TEST(SoundKind, TaggedMp3PlaysAsTheBareOne) {
    const QByteArray mp3 = Mp3();
    std::vector<std::uint8_t> bare;
    // These asserts give the later comparison its meaning: two failed decodes could both leave
    // empty output and compare equal.
    ASSERT_EQ(Decode(mp3, bare), TMediaError::None);
    ASSERT_FALSE(bare.empty());
    struct Case {
        const char *what;
        QByteArray tags;
    };
    const Case cases[] = {
        {"ID3v2.3", Id3(3, 2000)},
        {"ID3v2.2, empty", Id3(2, 0)},
        {"ID3v2.4 with its footer", Id3(4, 300, 0x10)},
        {"as many tags as allowed", Id3(3, 10) + Id3(4, 10, 0x10) + Id3(3, 10) + Id3(2, 10)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TSoundStart start = SniffSound(c.tags + mp3);
        EXPECT_EQ(start.kind, TSoundKind::Mpeg);
        // The MPEG data must start right after the last tag, at 20 + 30 + 20 + 20 = 90 for the
        // four tags.
        EXPECT_EQ(start.at, c.tags.size());
        std::vector<std::uint8_t> pcm;
        EXPECT_EQ(Decode(c.tags + mp3, pcm), TMediaError::None);
        EXPECT_EQ(pcm, bare);
    }
}

TEST(SoundKind, DamagedTagsAreRefused) {
    const QByteArray mp3 = Mp3();
    QByteArray notSyncsafe = Id3(3, 100);
    // Byte 9 is the last of the four size bytes; 0x80 sets the bit that the 7-bit groups must
    // leave clear.
    notSyncsafe[9] = static_cast<char>(0x80);
    QByteArray unknownVersion = Id3(3, 100);
    unknownVersion[3] = 5;
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    // Where mp3 follows, the sound plays by itself, so the refusal must come from the tag. 7F 7F
    // 7F 7F is the largest size, 2^28 - 1 = 268435455. Five tags are one more than the test above
    // accepts. Byte 5 holds the flags.
    const Case cases[] = {
        {"a tag alone", Id3(3, 100)},
        {"a tag cut short", Id3(3, 100).left(50)},
        {"a header cut short", QByteArray("ID3\x03\x00", 5)},
        {"a size byte with its top bit set", notSyncsafe + mp3},
        {"a version not known", unknownVersion + mp3},
        {"a size past the end", QByteArray("ID3\x03\x00\x00\x7F\x7F\x7F\x7F", 10) + mp3},
        {"more tags than allowed",
         Id3(3, 10) + Id3(3, 10) + Id3(3, 10) + Id3(3, 10) + Id3(3, 10) + mp3},
        {"a footer's flag without its footer", Id3(4, 100).replace(5, 1, "\x10") + mp3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SniffSound(c.bytes).kind, TSoundKind::Unknown);
        std::vector<std::uint8_t> pcm;
        EXPECT_EQ(Decode(c.bytes, pcm), TMediaError::NotASound);
    }
}

} // namespace
