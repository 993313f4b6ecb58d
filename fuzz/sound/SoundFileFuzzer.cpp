// A sound file, opened in-process the way the game opens its sounds. The file must open, or fail
// with one of the layer's own error texts; an opened one must answer for its length, which never
// passes the bound, and its mode, and close. The input is a file in one of three ways, told by
// its first byte:
//   1  a WAV built from header fields and a declared data length (up to 16 MiB): encoding u16,
//      channels u16, rate u24 shifted right by u8 (mod 24, so that one byte reaches the tiny
//      rates), bits u16, block align u16, data length in 256-byte units u16, fill u8; the rest
//      overwrites the data from its start;
//   2  a FLAC stream of constant blocks, which plays for hours from a few bytes: rate u24,
//      channels u8 (1-8), block frames u16, blocks u16, frames short of the last block u16,
//      frames declared u40, level i16; the rest is appended;
//   else  the bytes themselves, the first one included.
// Fields are little-endian; a short input reads zeros. The decoders are not instrumented, so the
// fuzzer's guidance ends at their door; the sanitizers still watch every copy they make through
// the C library.
#include "common/Exception.h"
#include "sound/DravexSound.h"
#include "sound/MediaError.h"
#include "sound/SoundDecoder.h"
#include "tests/sound/CraftedSounds.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

const QString &FilePath() {
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("sound.mp3"));
    return path;
}

// Reads fields off the front of the input.
class TFields {
  public:
    TFields(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    std::uint64_t Next(int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i, ++at_)
            if (at_ < size_)
                value |= std::uint64_t{data_[at_]} << (8 * i);
        return value;
    }
    QByteArray Rest() const {
        const std::size_t from = std::min(at_, size_);
        return {reinterpret_cast<const char *>(data_ + from), static_cast<qsizetype>(size_ - from)};
    }

  private:
    const std::uint8_t *data_;
    std::size_t size_, at_ = 1; // after the kind
};

QByteArray WaveOf(TFields in) {
    crafted::TWaveFields f;
    f.encoding = static_cast<std::uint16_t>(in.Next(2));
    f.channels = static_cast<std::uint16_t>(in.Next(2));
    f.rate = static_cast<std::uint32_t>(in.Next(3));
    f.rate >>= in.Next(1) % 24;
    f.bits = static_cast<std::uint16_t>(in.Next(2));
    f.blockAlign = static_cast<std::uint16_t>(in.Next(2));
    const auto dataBytes = static_cast<std::uint32_t>(in.Next(2) * 256);
    const auto fill = static_cast<char>(in.Next(1));
    QByteArray wav = crafted::Wave(f, dataBytes, fill);
    const QByteArray rest = in.Rest();
    constexpr qsizetype kHeader = 44;
    if (wav.size() < kHeader + rest.size())
        wav.resize(kHeader + rest.size());
    std::copy(rest.begin(), rest.end(), wav.begin() + kHeader);
    return wav;
}

QByteArray FlacOf(TFields in) {
    crafted::TFlacFields f;
    f.rate = static_cast<std::uint32_t>(in.Next(3) & 0xFFFFF);
    f.channels = static_cast<std::uint8_t>(1 + in.Next(1) % 8);
    f.blockFrames = static_cast<std::uint16_t>(std::max<std::uint64_t>(16, in.Next(2)));
    const std::uint64_t blocks = in.Next(2);
    const std::uint64_t short_ = in.Next(2) % f.blockFrames;
    f.frames = blocks == 0 ? 0 : blocks * f.blockFrames - short_;
    f.declared = in.Next(5) & 0xFFFFFFFFFULL;
    f.level = static_cast<std::int16_t>(in.Next(2));
    return crafted::Flac(f) + in.Rest();
}

QByteArray FileOf(const std::uint8_t *data, std::size_t size) {
    const TFields fields(data, size);
    if (size > 0 && data[0] == 1)
        return WaveOf(fields);
    if (size > 0 && data[0] == 2)
        return FlacOf(fields);
    return {reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)};
}

} // namespace

// libsndfile 1.2.0 leaks libvorbis's stream info (about 6 KB) when an Ogg file's headers are
// damaged; that is theirs to fix. The component's own leaks are checked by the sound tests under
// the address sanitizer.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\nleak:libvorbis.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    {
        QFile file(FilePath());
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(FileOf(data, size));
    }
    TDravexSound sound;
    sound.SetFileName(FilePath());
    try {
        sound.Open();
    } catch (const Exception &e) {
        Require(!sound.Opened());
        Require(e.Message() != MediaErrorText(-1)); // one of the layer's own texts
        Require(e.Message() != MediaErrorText(TMediaError::NoDevice));
        return 0;
    }
    Require(sound.Opened());
    Require(sound.GetTrackCount() == 1);
    Require(sound.GetLength() <= kMaxSoundMs);
    Require(sound.GetMode() == smStopped);
    sound.Close();
    Require(!sound.Opened());
    return 0;
}
