#pragma once

#include <QByteArray>

// False for a RIFF WAVE file one of whose chunks claims more bytes than the file holds: cut
// short, or damaged in a way that makes SDL allocate what the header claims (gigabytes).
// True for anything else.
bool WaveChunksFit(const QByteArray &bytes);
