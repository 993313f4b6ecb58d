#pragma once

#include <QByteArray>

// A FLAC file's comments are where damaged files have crashed readers (SDL_mixer 2.6, which
// once played our sounds, did on some). Playing needs none of them: this turns every comment block
// of a FLAC stream into padding, which every decoder skips. Bytes that are not a FLAC stream are
// left as they are.
void DisarmFlacComments(QByteArray &bytes);
