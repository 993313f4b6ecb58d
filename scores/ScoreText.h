#pragma once

#include <QByteArrayView>

// The score of a text, taken as a whole: leading spaces, an optional sign, then decimal digits
// within the 32-bit range, or one to eight hexadecimal digits after "$", "x", "X", "0x" or "0X"
// (their 32 bits, so "$FFFFFFFF" is -1). Any other text gives 0.
int ScoreTextToInt(QByteArrayView text);
