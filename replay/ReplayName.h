#pragma once

#include <QByteArray>
#include <QString>

// A replay's name field holds the name as its player typed it, in UTF-8. Copies of the game
// before that wrote the score file's bytes, one Latin-1 character each; such a field is
// almost never valid UTF-8 (unless it is plain ASCII, which reads the same), so it is read
// that way.
QByteArray ReplayNameField(const QString &name);
QString ReplayNameText(const QByteArray &field);
