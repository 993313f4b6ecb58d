/*
 * Splits incoming bytes into lines and enters them in the table. A line within the bound that lies
 * whole in one piece is parsed in place; one spread over several pieces gathers in pending_ first.
 * The state kept between Feed calls lets pieces break anywhere, and Finish must follow the last
 * piece to add an unended line.
 */
#include "scores/ScoreFileReader.h"

#include "scores/GameScores.h"
#include "scores/ScoreText.h"

#include <algorithm>

void TScoreFileReader::Feed(QByteArrayView bytes) {
    const char *pos = bytes.data();
    const char *const end = pos + bytes.size();
    while (pos < end && !ended_) {
        // The flag outlives the call, so a CR and LF fed in separate pieces still end one line.
        if (afterCr_ && *pos == '\n') {
            afterCr_ = false;
            ++pos;
            continue;
        }
        afterCr_ = false;
        const char *stop =
            std::find_if(pos, end, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
        const QByteArrayView piece(pos, stop);
        if (stop == end) {
            Collect(piece);
            return;
        }
        if (*stop == '\0') {
            Collect(piece);
            Finish();
            return;
        }
        if (pending_.isEmpty() && !cut_ && piece.size() <= MaxLineLength) {
            AddLine(piece, false);
        } else {
            Collect(piece);
            EndCollectedLine();
        }
        afterCr_ = *stop == '\r';
        pos = stop + 1;
    }
}

void TScoreFileReader::Finish() {
    if (ended_)
        return;
    ended_ = true;
    // Text that closed with a line end has nothing pending, so no empty entry is added.
    if (!pending_.isEmpty() || cut_)
        EndCollectedLine();
    pending_ = QByteArray();
}

void TScoreFileReader::Collect(QByteArrayView piece) {
    // With 65530 bytes pending, room is 6: a piece of 10 gives 6 bytes and sets cut_.
    const qsizetype room = MaxLineLength - pending_.size();
    if (piece.size() > room) {
        piece = piece.first(room);
        cut_ = true;
    }
    pending_.append(piece);
}

void TScoreFileReader::EndCollectedLine() {
    AddLine(pending_, cut_);
    pending_.clear();
    cut_ = false;
}

void TScoreFileReader::AddLine(QByteArrayView line, bool cut) {
    qsizetype tab = line.indexOf('\t');
    QByteArrayView name = tab < 0 ? QByteArrayView() : line.first(tab);
    QByteArrayView scoreText = tab < 0 ? line : line.sliced(tab + 1);
    // A cut line's score text may go on past the cut, so none of it is taken.
    int score = cut ? 0 : ScoreTextToInt(scoreText);
    // Checked here too only to spare copying names that would not enter.
    if (table_.IsHighScore(score))
        table_.Add(name.toByteArray(), score);
}
