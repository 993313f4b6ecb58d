#pragma once

#include "sound/MediaError.h"

#include <QByteArray>

#include <cstdint>

// The checks a RIFF WAVE file passes before any decoder sees it: every chunk fits in the file,
// a `fmt ` chunk comes before the `data` chunk, and it names a known encoding (PCM, float, A-law,
// mu-law, MS or IMA ADPCM, or an extensible PCM or float) with 1 to 8 channels, bits that fit
// the encoding and a rate of 4 to 192 kHz. From the header alone the length of the sound follows;
// longer than `maxMs` is SoundTooLong. Anything else wrong is NotASound. Bytes that are not a
// RIFF WAVE file pass.
TMediaError CheckWaveHeader(const QByteArray &bytes, std::uint32_t maxMs);

// The rates a sound file may have, in frames a second; wider than any sound card's.
inline constexpr int kMinSoundRate = 4000;
inline constexpr int kMaxSoundRate = 192000;
inline constexpr int kMaxSoundChannels = 8;
