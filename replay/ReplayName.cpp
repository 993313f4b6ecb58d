/*
 * Turns names into replay field bytes and back, picking the decoding by whether UTF-8 fails.
 */
#include "replay/ReplayName.h"

#include <QStringDecoder>

QByteArray ReplayNameField(const QString &name) { return name.toUtf8(); }

QString ReplayNameText(const QByteArray &field) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(field);
    return utf8.hasError() ? QString::fromLatin1(field) : text;
}
