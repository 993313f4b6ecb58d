#pragma once

#include <QByteArrayView>
#include <QString>

// The objects and properties of a settings file as indented text, one property a line
// ("  Speed = 500", texts in quotes, sets in brackets); "bad file" when it does not read.
QString DumpSettingsFile(QByteArrayView file);
