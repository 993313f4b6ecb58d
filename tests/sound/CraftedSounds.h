#pragma once

// Sound files built field by field, to say in a few numbers what a hostile or long file claims:
// a WAV with any header and a data chunk of any length, and a FLAC stream of silent frames,
// which costs a few bytes a frame however long it plays. Shared by the tests, the fuzz target
// and the benchmarks.

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace crafted {

struct TWaveFields {
    std::uint16_t encoding = 1; // PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 0; // 0: channels * bits / 8
};

inline void Put(QByteArray &out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A RIFF WAVE file: a 16-byte `fmt ` chunk of `f` and a `data` chunk of `dataBytes` bytes, each
// `fill`, that the file really holds.
inline QByteArray Wave(const TWaveFields &f, std::uint32_t dataBytes, char fill = 0) {
    const std::uint16_t align =
        f.blockAlign != 0 ? f.blockAlign
                          // in 32 bits: two 16-bit fields overflow an int
                          : static_cast<std::uint16_t>(std::uint32_t{f.channels} * f.bits / 8);
    QByteArray wav("RIFF");
    Put(wav, 36 + std::uint64_t{dataBytes} + (dataBytes & 1), 4);
    wav += "WAVEfmt ";
    Put(wav, 16, 4);
    Put(wav, f.encoding, 2);
    Put(wav, f.channels, 2);
    Put(wav, f.rate, 4);
    Put(wav, std::uint64_t{f.rate} * align, 4);
    Put(wav, align, 2);
    Put(wav, f.bits, 2);
    wav += "data";
    Put(wav, dataBytes, 4);
    wav += QByteArray(static_cast<qsizetype>(dataBytes + (dataBytes & 1)), fill);
    return wav;
}

// Bits written from the most significant end, as FLAC lays them out.
class TBitWriter {
  public:
    void Bits(std::uint64_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            if (used_ == 0)
                bytes_.push_back(0);
            if ((value >> i) & 1)
                bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | (0x80 >> used_));
            used_ = (used_ + 1) % 8;
        }
    }
    std::vector<std::uint8_t> &Bytes() { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
    int used_ = 0;
};

inline std::uint8_t Crc8(const std::vector<std::uint8_t> &bytes, size_t from) {
    std::uint8_t crc = 0;
    for (size_t i = from; i < bytes.size(); ++i) {
        crc = static_cast<std::uint8_t>(crc ^ bytes[i]);
        for (int b = 0; b < 8; ++b)
            crc = static_cast<std::uint8_t>((crc & 0x80) != 0 ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

inline std::uint16_t Crc16(const std::vector<std::uint8_t> &bytes, size_t from) {
    std::uint16_t crc = 0;
    for (size_t i = from; i < bytes.size(); ++i) {
        crc = static_cast<std::uint16_t>(crc ^ (bytes[i] << 8));
        for (int b = 0; b < 8; ++b)
            crc = static_cast<std::uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x8005 : crc << 1);
    }
    return crc;
}

// FLAC's frame numbers: UTF-8's coding, stretched to 31 bits.
inline void PutFrameNumber(TBitWriter &out, std::uint32_t n) {
    if (n < 0x80) {
        out.Bits(n, 8);
        return;
    }
    int more = 1;
    while (more < 5 && n >= (1u << (5 * more + 6)))
        ++more;
    const std::uint32_t lead = (0xFF00u >> (more + 1)) & 0xFF;
    out.Bits(lead | (n >> (6 * more)), 8);
    for (int i = more - 1; i >= 0; --i)
        out.Bits(0x80 | ((n >> (6 * i)) & 0x3F), 8);
}

struct TFlacFields {
    std::uint32_t rate = 44100;
    std::uint8_t channels = 1;
    std::uint64_t frames = 44100;   // what the stream holds
    std::uint64_t declared = 44100; // what its header says; 0 is "not known"
    std::uint16_t blockFrames = 4096;
    std::int16_t level = 0; // every sample's value
};

// A 16-bit FLAC stream whose every block holds one constant value per channel.
inline QByteArray Flac(const TFlacFields &f) {
    TBitWriter out;
    for (char c : {'f', 'L', 'a', 'C'})
        out.Bits(static_cast<std::uint8_t>(c), 8);
    out.Bits(1, 1); // the last metadata block
    out.Bits(0, 7); // STREAMINFO
    out.Bits(34, 24);
    out.Bits(f.blockFrames, 16);
    out.Bits(f.blockFrames, 16);
    out.Bits(0, 24); // frame sizes not known
    out.Bits(0, 24);
    out.Bits(f.rate, 20);
    out.Bits(f.channels - 1u, 3);
    out.Bits(15, 5); // 16 bits
    out.Bits(f.declared, 36);
    for (int i = 0; i < 4; ++i)
        out.Bits(0, 32); // no MD5
    std::uint32_t number = 0;
    for (std::uint64_t done = 0; done < f.frames; done += f.blockFrames, ++number) {
        const size_t start = out.Bytes().size();
        const std::uint64_t block = std::min<std::uint64_t>(f.blockFrames, f.frames - done);
        out.Bits(0x3FFE, 14); // sync
        out.Bits(0, 2);       // reserved, fixed block size
        out.Bits(7, 4);       // block size: 16 bits at the end of the header
        out.Bits(0, 4);       // rate: from STREAMINFO
        out.Bits(f.channels - 1u, 4);
        out.Bits(0, 3); // sample size: from STREAMINFO
        out.Bits(0, 1);
        PutFrameNumber(out, number);
        out.Bits(block - 1, 16);
        out.Bits(Crc8(out.Bytes(), start), 8);
        for (int c = 0; c < f.channels; ++c) {
            out.Bits(0, 8); // a CONSTANT subframe, no wasted bits
            out.Bits(static_cast<std::uint16_t>(f.level), 16);
        }
        out.Bits(Crc16(out.Bytes(), start), 16);
    }
    const std::vector<std::uint8_t> &bytes = out.Bytes();
    return {reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

} // namespace crafted
