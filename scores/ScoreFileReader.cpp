#include "scores/ScoreFileReader.h"

#include "scores/GameScores.h"
#include "scores/ScoreText.h"

#include <algorithm>

void TScoreFileReader::Feed(QByteArrayView bytes) {
    const char *pos = bytes.data();
    const char *const end = pos + bytes.size();
    while (pos < end && !ended_) {
        if (afterCr_ && *pos == '\n') {
            afterCr_ = false;
            ++pos;
            continue;
        }
        afterCr_ = false;
        const char *stop =
            std::find_if(pos, end, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
        if (stop == end) {
            pending_.append(pos, stop - pos);
            return;
        }
        if (*stop == '\0') {
            pending_.append(pos, stop - pos);
            Finish();
            return;
        }
        if (pending_.isEmpty()) {
            AddLine(QByteArrayView(pos, stop));
        } else {
            pending_.append(pos, stop - pos);
            AddLine(pending_);
            pending_.clear();
        }
        afterCr_ = *stop == '\r';
        pos = stop + 1;
    }
}

void TScoreFileReader::Finish() {
    if (ended_)
        return;
    ended_ = true;
    if (!pending_.isEmpty())
        AddLine(pending_);
    pending_ = QByteArray();
}

void TScoreFileReader::AddLine(QByteArrayView line) {
    qsizetype tab = line.indexOf('\t');
    QByteArrayView name = tab < 0 ? QByteArrayView() : line.first(tab);
    QByteArrayView scoreText = tab < 0 ? line : line.sliced(tab + 1);
    int score = ScoreTextToInt(scoreText);
    // Checked here too only to spare copying names that would not enter.
    if (table_.IsHighScore(score))
        table_.Add(name.toByteArray(), score);
}
