#pragma once

#include <QByteArray>

// One entry of the high-score table, copied by value. The name is 8-bit text, kept byte for byte.
struct TGameScore {
    QByteArray Name;
    int Score = 0;

    friend bool operator==(const TGameScore &, const TGameScore &) = default;
};
