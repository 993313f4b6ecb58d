/*
 * Builds the listing as one string, pairing names with scores by index in table order.
 */
#include "app/scores/ListingText.h"

#include "app/verify/IsolatedName.h"
#include "scores/GameScores.h"

#include <QCoreApplication>

namespace {

QString Translated(const char *source) {
    return QCoreApplication::translate("TGameForm", source);
}

} // namespace

QString ListingText(const TGameScores &scores, const std::vector<QString> &names) {
    //: The heading of the listing of the ten best scores.
    QString text =
        Translated(QT_TRANSLATE_NOOP("TGameForm", "Top10 players:")) + QStringLiteral("\r\n");
    for (int i = 0; i < scores.Count(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // All three values go into one arg() call, so a name holding "%3" stays as it is instead
        // of taking the score. An entry past the end of `names` gets an empty name.
        text += QStringLiteral("\r\n\t%1.\t%2\t\t%3\t")
                    .arg(QString::number(i + 1),
                         at < names.size() ? IsolatedName(names[at]) : QString(),
                         QString::number(scores.GetItem(i).Score));
    }
    return text;
}
