#pragma once

#include "sound/MediaError.h"

#include <QByteArray>

#include <SDL_audio.h>

#include <cstdint>
#include <vector>

class TSdlLibrary;
class TSndFileLibrary;

// The longest sound the game plays: longer ones are refused, not cut.
inline constexpr std::uint32_t kMaxSoundMs = 30000;

// The output's sample format, which decoded sound is converted to.
struct TPcmFormat {
    int frequency = 0;
    SDL_AudioFormat format = 0;
    int channels = 0;
};

// Decodes a whole sound file held in memory (WAV, AIFF, FLAC, Ogg Vorbis or Opus, MP3) into
// interleaved frames of `out` in `pcm`. A sound longer than kMaxSoundMs is SoundTooLong: refused
// from its header where the header tells, else as soon as the decoder has read that much, so
// neither time nor memory grows past that bound. A damaged part ends the sound where it begins.
// A file the decoder cannot open, and any other kind of file, is NotASound; the kind is told by
// SniffSound before the decoder sees a byte, and ID3 tags in front never reach it. Takes no lock;
// any thread. libsndfile decodes, SDL converts.
TMediaError DecodeSound(const TSdlLibrary &sdl, const TSndFileLibrary &sndfile,
                        const QByteArray &bytes, const TPcmFormat &out,
                        std::vector<std::uint8_t> &pcm);
