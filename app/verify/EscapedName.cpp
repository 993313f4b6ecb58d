/*
 * Rewrites a name code point by code point, so that a character beyond the 16-bit range is judged
 * and copied whole, not as two surrogates.
 */
#include "app/verify/EscapedName.h"

#include <QList>

namespace {

bool TurnsText(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool Hidden(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return true;
    default:
        return TurnsText(c);
    }
}

} // namespace

QString EscapedName(const QString &name) {
    QString shown;
    shown.reserve(name.size());
    for (char32_t c : name.toUcs4()) {
        if (c == U'\\')
            shown += QStringLiteral("\\\\");
        else if (Hidden(c))
            shown += QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}
