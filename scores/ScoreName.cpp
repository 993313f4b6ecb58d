#include "scores/ScoreName.h"

#include "scores/GameScore.h"

QByteArray ScoreNameFromEntry(const QString &typed, qsizetype maxLength) {
    QString name;
    for (QChar c : typed) {
        // TAB, CR and LF would split the name's line in the score file
        if (c.unicode() < 32 || c.unicode() == 127)
            continue;
        name += c;
        if (name.size() == maxLength)
            break;
    }
    return ScoreNameFromText(name);
}
