#pragma once

#include <QByteArray>
#include <QString>

// One entry of the high-score table, copied by value. The name is 8-bit text, kept byte for byte.
struct TGameScore {
    QByteArray Name;
    int Score = 0;

    friend bool operator==(const TGameScore &, const TGameScore &) = default;
};

// Each byte of a name is one character (Latin-1), so every stored name shows and saves back
// unchanged; characters a name cannot hold become '?'.
inline QString ScoreNameToText(const QByteArray &name) {
    return QString::fromLatin1(name);
}
inline QByteArray ScoreNameFromText(const QString &text) {
    return text.toLatin1();
}
