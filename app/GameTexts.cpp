#include "app/GameTexts.h"

#include "scores/GameScores.h"

#include <QCoreApplication>

namespace {

QString Translated(const char *source) {
    return QCoreApplication::translate("TGameForm", source);
}

} // namespace

QString ListingText(const TGameScores &scores) {
    //: The heading of the listing of the ten best scores.
    QString text =
        Translated(QT_TRANSLATE_NOOP("TGameForm", "Top10 players:")) + QStringLiteral("\r\n");
    for (int i = 0; i < scores.Count(); ++i) {
        TGameScore entry = scores.GetItem(i);
        text += QStringLiteral("\r\n\t%1.\t%2\t\t%3\t")
                    .arg(QString::number(i + 1), ScoreNameToText(entry.Name),
                         QString::number(entry.Score));
    }
    return text;
}

QString AboutText() {
    return QStringLiteral("Dravex Brikon 3.1\r\n") +
           //: The About box: where the game lives.
           Translated(QT_TRANSLATE_NOOP("TGameForm",
                                        "Source, notes and updates: the game's own repository")) +
           QStringLiteral("\r\n\r\n") +
           //: The About box: the makers and the year.
           Translated(QT_TRANSLATE_NOOP("TGameForm", "Made by the Dravex Brikon team, 2026"));
}
