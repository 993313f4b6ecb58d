#include "scores/ScoreName.h"

TEntryName ScoreNameFromEntry(const QString &typed, const TCodePage &page, qsizetype maxBytes) {
    // Composed, as a keyboard of the original's system types it: "e" with a combining accent
    // would otherwise store as "e?".
    const QString text = typed.normalized(QString::NormalizationForm_C);
    TEntryName name;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() &&
                                         text[i + 1].isLowSurrogate()
                                     ? 2
                                     : 1;
        const QStringView character = QStringView(text).sliced(i, length);
        i += length;
        // TAB, CR and LF would split the name's line in the score file
        if (IsControlCharacter(character.front()))
            continue;
        if (length == 1 && character.front().isSurrogate())
            continue; // half of a pair: no character at all
        const QByteArray bytes = page.EncodeOne(character);
        if (name.Stored.size() + bytes.size() > maxBytes)
            break;
        name.Stored += bytes;
        name.Exact += character;
    }
    return name;
}
