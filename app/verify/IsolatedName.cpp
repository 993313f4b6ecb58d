/*
 * Scans a name by code point for one whose Unicode bidirectional class can reorder text, and wraps
 * the whole name at the first hit.
 */
#include "app/verify/IsolatedName.h"

#include <QChar>
#include <QList>
#include <QStringView>

namespace {

bool ChangesDirection(char32_t c) {
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

} // namespace

// An empty name has nothing to match and comes back unchanged.
QString IsolatedName(const QString &name) {
    for (const char32_t c : QStringView(name).toUcs4())
        if (ChangesDirection(c))
            return QChar(0x2068) + name + QChar(0x2069);
    return name;
}
