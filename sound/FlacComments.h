#pragma once

#include <QByteArray>

// SDL_mixer 2.6 reads a FLAC file's comments for loop tags and crashes on some damaged ones.
// Playing needs none of them: this turns every comment block of a FLAC stream into padding,
// which every decoder skips. Bytes that are not a FLAC stream are left as they are.
void DisarmFlacComments(QByteArray &bytes);
