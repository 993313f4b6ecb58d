#include "app/GameTexts.h"

#include "scores/GameScores.h"

QString ListingText(const TGameScores &scores) {
    QString text = QStringLiteral("Top10 players:\r\n");
    for (int i = 0; i < scores.Count(); ++i) {
        TGameScore entry = scores.GetItem(i);
        text += QStringLiteral("\r\n\t%1.\t%2\t\t%3\t")
                    .arg(QString::number(i + 1), ScoreNameToText(entry.Name),
                         QString::number(entry.Score));
    }
    return text;
}

QString AboutText() {
    return QStringLiteral("Dravex Brikon 3.1\r\n"
                          "Source, notes and updates: the game's own repository\r\n"
                          "\r\n"
                          "Made by the Dravex Brikon team, 2026");
}
