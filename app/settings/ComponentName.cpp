/*
 * Checks a name byte by byte against ASCII letters, digits and underscore, so neither the locale
 * nor Unicode matters: a letter that UTF-8 spells in several bytes is refused.
 */
#include "app/settings/ComponentName.h"

#include "common/Exception.h"

#include <QString>

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void RequireComponentName(QByteArrayView name) {
    bool valid = name.isEmpty() || IsLetter(name[0]);
    for (char c : name)
        valid = valid && (IsLetter(c) || IsDigit(c));
    if (!valid)
        throw Exception(
            QStringLiteral("\"%1\" is not a valid component name").arg(QString::fromLatin1(name)));
}
