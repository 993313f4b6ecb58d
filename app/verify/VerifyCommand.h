#pragma once

#include <QString>

#include <cstdio>

// `DravexBrikon3 --verify FILE`: plays the replay back by the rules alone, with no display,
// and prints the score it reaches and the score it claims. Returns the exit status: 0 when they
// match, 1 when they do not or the replay does not play, 2 when the file is no replay.
int VerifyCommand(const QString &file, std::FILE *out, std::FILE *err);
