#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// C0 and C1 controls and DEL: what no name holds, as they would move or split what shows it.
inline bool IsControlCharacter(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// One of the single- or double-byte code pages that the original stores names in, chosen by the
// player's language: what a name's bytes in the score file stand for.
class TCodePage {
  public:
    // `name` as ICU knows it ("windows-1250"); a name it does not know gives windows-1252.
    explicit TCodePage(QByteArray name);

    const QByteArray &Name() const { return name_; }
    // The bytes of one character (a code point, which may be a surrogate pair), or "?" when the
    // page has none for it.
    QByteArray EncodeOne(QStringView character) const;
    // The text that `bytes` stand for. A byte or a sequence the page does not map, a sequence
    // cut short at the end, and a control character show as U+FFFD: what is shown is a name.
    QString Decode(const QByteArray &bytes) const;

  private:
    QByteArray name_;
};
