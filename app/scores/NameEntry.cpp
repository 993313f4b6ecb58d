#include "app/scores/NameEntry.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype kMaxNameBytes = 7;

} // namespace

TCodePage ShownCodePage() {
    // Each translation names its language's page, so the page follows the language shown.
    //: Never shown: the Windows ANSI code page of this language, as names are stored in the
    //: score file: windows-1250 (Czech, Polish), windows-1251 (Russian, Ukrainian),
    //: windows-1254 (Turkish), windows-31j (Japanese), windows-936 (Chinese), windows-1252
    //: (the others).
    const QString page = QCoreApplication::translate("TNameEntry", "windows-1252");
    return TCodePage(page.trimmed().toLatin1());
}

QString ProposedName() {
    const QString english = QStringLiteral("Player");
    //: The name the query proposes after a good game; at most 7 letters (fewer in Chinese
    //: and Japanese), or the game proposes "Player".
    const QString own = QCoreApplication::translate("TNameEntry", "Player");
    return EntryName(own).Exact == own ? own : english;
}

TEntryName EntryName(const QString &typed) {
    return ScoreNameFromEntry(typed, ShownCodePage(), kMaxNameBytes);
}
