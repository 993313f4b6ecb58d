#pragma once

#include <QByteArrayView>

// The kinds of sound file we hand to the decoder. It knows many more (voice, lab and tracker
// formats) that no game sound needs, and each is a parser more for a hostile file to reach.
enum class TSoundKind { Unknown, Wave, Aiff, Flac, Ogg, Mpeg };

// Where a sound's own bytes begin and what they are, told from those first bytes.
struct TSoundStart {
    TSoundKind kind = TSoundKind::Unknown;
    qsizetype at = 0;
};

// ID3v2 tags in front are skipped here, each by the size its header gives (and its footer), at
// most kMaxId3Tags of them: a tag announces MP3, so what follows must be an MPEG audio frame, or
// the file is Unknown. So is a tag that is damaged or runs past the end. A bare MPEG stream must
// begin with a frame header whose fields are all allowed.
TSoundStart SniffSound(QByteArrayView bytes);

inline constexpr int kMaxId3Tags = 4;
