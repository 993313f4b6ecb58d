#include "sound/SoundDecoder.h"

#include "common/SdlLibrary.h"
#include "sound/SndFileLibrary.h"
#include "sound/SoundKind.h"
#include "sound/WaveHeader.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Frames read from the decoder at a time: small next to the bound, large enough to be quick.
constexpr sf_count_t kPieceFrames = 4096;

// The decoder tells the kind again from the same bytes; it must find the one we allowed.
bool DecoderAgrees(TSoundKind kind, int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
        return kind == TSoundKind::Wave;
    case SF_FORMAT_AIFF:
        return kind == TSoundKind::Aiff;
    case SF_FORMAT_FLAC:
        return kind == TSoundKind::Flac;
    case SF_FORMAT_OGG:
        return kind == TSoundKind::Ogg;
    case SF_FORMAT_MPEG:
        return kind == TSoundKind::Mpeg;
    default:
        return false;
    }
}

// The sound's bytes as the decoder's file.
struct TMemoryFile {
    QByteArrayView bytes;
    sf_count_t at = 0;

    static TMemoryFile &Of(void *data) { return *static_cast<TMemoryFile *>(data); }
    static sf_count_t Length(void *data) { return Of(data).bytes.size(); }
    static sf_count_t Tell(void *data) { return Of(data).at; }
    static sf_count_t Seek(sf_count_t offset, int whence, void *data) {
        TMemoryFile &f = Of(data);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f.at : f.bytes.size();
        if (offset < -base || offset > f.bytes.size() - base)
            return -1;
        f.at = base + offset;
        return f.at;
    }
    static sf_count_t Read(void *to, sf_count_t count, void *data) {
        TMemoryFile &f = Of(data);
        const sf_count_t n = std::clamp<sf_count_t>(count, 0, f.bytes.size() - f.at);
        std::memcpy(to, f.bytes.constData() + f.at, static_cast<size_t>(n));
        f.at += n;
        return n;
    }
    static sf_count_t Write(const void *, sf_count_t, void *) { return 0; }
};

// Moves what the converter has ready to the end of `pcm`.
bool Drain(const TSdlLibrary &sdl, SDL_AudioStream *stream, std::vector<std::uint8_t> &pcm) {
    const int ready = sdl.AudioStreamAvailable(stream);
    if (ready <= 0)
        return true;
    const size_t had = pcm.size();
    pcm.resize(had + static_cast<size_t>(ready));
    const int got = sdl.AudioStreamGet(stream, pcm.data() + had, ready);
    if (got < 0)
        return false;
    pcm.resize(had + static_cast<size_t>(got));
    return true;
}

} // namespace

TMediaError DecodeSound(const TSdlLibrary &sdl, const TSndFileLibrary &sndfile,
                        const QByteArray &bytes, const TPcmFormat &out,
                        std::vector<std::uint8_t> &pcm) {
    pcm.clear();
    const TSoundStart start = SniffSound(bytes);
    const TSoundKind kind = start.kind;
    if (kind == TSoundKind::Unknown)
        return TMediaError::NotASound;
    if (const TMediaError e = CheckWaveHeader(bytes, kMaxSoundMs); e != TMediaError::None)
        return e;

    // The decoder never sees a tag in front: it would skip it and then parse whatever kind of
    // file came next, before our checks could refuse that kind.
    TMemoryFile memory{QByteArrayView(bytes).sliced(start.at)};
    SF_VIRTUAL_IO io{&TMemoryFile::Length, &TMemoryFile::Seek, &TMemoryFile::Read,
                     &TMemoryFile::Write, &TMemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(sndfile.close)> file(
        sndfile.open_virtual(&io, SFM_READ, &info, &memory), sndfile.close);
    if (!file || !DecoderAgrees(kind, info.format) || info.channels < 1 ||
        info.channels > kMaxSoundChannels || info.samplerate < kMinSoundRate ||
        info.samplerate > kMaxSoundRate)
        return TMediaError::NotASound;
    const sf_count_t maxFrames = sf_count_t{kMaxSoundMs} * info.samplerate / 1000;
    // An unknown length reads as the largest count; only the decoding can tell then.
    const bool lengthKnown = info.frames > 0 && info.frames != SF_COUNT_MAX;
    if (lengthKnown && info.frames > maxFrames)
        return TMediaError::SoundTooLong;

    const std::unique_ptr<SDL_AudioStream, decltype(sdl.FreeAudioStream)> stream(
        sdl.NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate,
                           out.format, static_cast<Uint8>(out.channels), out.frequency),
        sdl.FreeAudioStream);
    if (!stream)
        return TMediaError::NotASound;
    const auto outFrameBytes =
        static_cast<size_t>(SDL_AUDIO_BITSIZE(out.format) / 8 * out.channels);
    if (lengthKnown)
        pcm.reserve(static_cast<size_t>(info.frames * out.frequency / info.samplerate + 1) *
                    outFrameBytes);

    std::vector<float> piece(static_cast<size_t>(kPieceFrames * info.channels));
    sf_count_t read = 0;
    for (;;) {
        const sf_count_t got = sndfile.readf_float(file.get(), piece.data(), kPieceFrames);
        if (got <= 0)
            break;
        read += got;
        if (read > maxFrames) {
            pcm = {};
            return TMediaError::SoundTooLong;
        }
        const auto putBytes = static_cast<int>(got * info.channels * sf_count_t{sizeof(float)});
        if (sdl.AudioStreamPut(stream.get(), piece.data(), putBytes) != 0 ||
            !Drain(sdl, stream.get(), pcm)) {
            pcm = {};
            return TMediaError::NotASound;
        }
    }
    // A decoder error part way (a damaged frame) ends the sound there, as other players do;
    // what was decoded before it plays.
    if (sdl.AudioStreamFlush(stream.get()) != 0 || !Drain(sdl, stream.get(), pcm)) {
        pcm = {};
        return TMediaError::NotASound;
    }
    pcm.resize(pcm.size() / outFrameBytes * outFrameBytes);
    return TMediaError::None;
}
