/*
 * Keeps a sorted, bounded list of names and scores and moves it to and from a text file. Both load
 * paths clear the table and hand the bytes to a TScoreFileReader, which enters lines through Add,
 * so a file in any order, or with too many lines, still gives a sorted table within the limit.
 * Saving builds the whole text first and leaves the replacing of the file to SaveWholeFile.
 */
#include "scores/GameScores.h"

#include "common/Exception.h"
#include "common/RegularFile.h"
#include "common/WholeFileSave.h"
#include "scores/ScoreFileReader.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

TGameScores::TGameScores(QObject *owner) : QObject(owner) {}

TGameScore TGameScores::GetItem(int position) const {
    CheckPosition(position);
    return items_[position];
}

void TGameScores::SetMaxRecords(int value) {
    maxRecords_ = value;
    // resize needs a size of 0 or more: a limit of -5 keeps no entries.
    const qsizetype keep = std::max(value, 0);
    if (items_.size() > keep)
        items_.resize(keep);
}

bool TGameScores::IsHighScore(int score) const {
    if (Count() < maxRecords_)
        return true;
    // Count() has reached the limit here, so a limit above 0 means this index exists.
    return maxRecords_ > 0 && items_[maxRecords_ - 1].Score < score;
}

int TGameScores::Add(const QByteArray &name, int score) {
    if (!IsHighScore(score))
        return -1;
    // The list falls, so the comparison is turned round to find the first entry scoring less: 50
    // put into 90, 50, 50, 20 gets position 3, behind both ties.
    auto at = std::upper_bound(items_.begin(), items_.end(), score,
                               [](int s, const TGameScore &entry) { return s > entry.Score; });
    // Kept as an index because the insert may move the list's storage and invalidate the iterator.
    auto position = at - items_.begin();
    items_.insert(position, TGameScore{name, score});
    // Only a full table overflows, and there the new score beat the last entry, so the entry
    // removed is an old one.
    if (items_.size() > maxRecords_)
        items_.removeLast();
    return static_cast<int>(position);
}

void TGameScores::Delete(int position) {
    CheckPosition(position);
    items_.removeAt(position);
}

void TGameScores::Clear() {
    items_.clear();
}

void TGameScores::LoadFromBytes(QByteArrayView bytes) {
    Clear();
    TScoreFileReader reader(*this);
    reader.Feed(bytes);
    reader.Finish();
}

QByteArray TGameScores::SaveToBytes() const {
    QByteArray text;
    for (const TGameScore &entry : items_)
        text += entry.Name + '\t' + QByteArray::number(entry.Score) + "\r\n";
    return text;
}

void TGameScores::LoadFromFile(const QString &fileName) {
    Clear();
    TRegularFile opened(fileName);
    if (!opened.IsOpen())
        throw Exception(QCoreApplication::translate("Files", "Cannot open file \"%1\". %2")
                            .arg(fileName, opened.ErrorString()));
    QFile &file = opened.File();
    // Read in pieces: a NUL ends the text, and only the line being read is held in memory, up to
    // the reader's bound.
    try {
        TScoreFileReader reader(*this);
        QByteArray buffer(64 * 1024, Qt::Uninitialized);
        while (!reader.Ended()) {
            qint64 got = file.read(buffer.data(), buffer.size());
            if (got < 0)
                throw Exception(QCoreApplication::translate("Files", "Cannot read file \"%1\". %2")
                                    .arg(fileName, file.errorString()));
            if (got == 0)
                break;
            reader.Feed(QByteArrayView(buffer.constData(), got));
        }
        reader.Finish();
    } catch (const Exception &) {
        // Lines read before the failure have already entered the table.
        Clear();
        throw;
    }
}

void TGameScores::SaveToFile(const QString &fileName) const {
    const TWholeFileSave saved = SaveWholeFile(fileName, SaveToBytes());
    if (saved.Failure == TWholeFileSave::TFailure::Create)
        throw Exception(QCoreApplication::translate("Files", "Cannot create file \"%1\". %2")
                            .arg(fileName, saved.Reason));
    // A table whose folder did not reach the disk is in place and read by every copy: telling a
    // failure would have its new entry saved, and so entered, a second time.
    if (!saved && saved.Failure != TWholeFileSave::TFailure::Folder)
        throw Exception(QCoreApplication::translate("Files", "Cannot write file \"%1\". %2")
                            .arg(fileName, saved.Reason));
}

void TGameScores::CheckPosition(int position) const {
    if (position < 0 || position >= Count())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(position));
}
