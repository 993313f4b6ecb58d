#include "scores/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const QByteArray kWestern = QByteArrayLiteral("windows-1252");

} // namespace

TCodePage::TCodePage(QByteArray name) : name_(std::move(name)) {
    if (!QStringEncoder(name_.constData()).isValid())
        name_ = kWestern;
}

QByteArray TCodePage::EncodeOne(QStringView character) const {
    QStringEncoder encoder(name_.constData());
    const QByteArray bytes = encoder.encode(character);
    if (encoder.hasError() || bytes.isEmpty())
        return QByteArrayLiteral("?");
    return bytes;
}

QString TCodePage::Decode(const QByteArray &bytes) const {
    QStringDecoder decoder(name_.constData(), QStringConverter::Flag::Stateless);
    // A lead byte at the very end would wait for its second byte and vanish; the LF after it
    // makes it an error that shows. LF is no second byte in any of these pages.
    QString text = decoder.decode(bytes + '\n');
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    for (QChar &c : text)
        if (IsControlCharacter(c))
            c = QChar::ReplacementCharacter;
    return text;
}
