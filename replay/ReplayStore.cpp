#include "replay/ReplayStore.h"

#include "common/RegularFile.h"
#include "common/WholeFileSave.h"
#include "replay/ReplayFormat.h"
#include "scores/ScoreNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace {

const QString kOrder = QStringLiteral("order");
const QString kSuffix = QStringLiteral(".dbr");
constexpr qint64 kMaxOrderBytes = 64 * 1024;
constexpr int kMaxOrderLines = 64;

} // namespace

TReplayStore::TReplayStore(const QString &scoreFile)
    : folder_(EntryFolderOf(scoreFile)) {}

QString TReplayStore::FileOf(std::uint64_t id) const {
    return folder_ + QLatin1Char('/') + QStringLiteral("%1").arg(id, 16, 16, QLatin1Char('0')) +
           kSuffix;
}

std::vector<TReplayStore::TLine> TReplayStore::ReadOrder() const {
    std::vector<TLine> lines;
    TRegularFile file(folder_ + QLatin1Char('/') + kOrder);
    if (!file.IsOpen())
        return lines;
    const QByteArray bytes = file.File().read(kMaxOrderBytes);
    for (const QByteArray &line : bytes.split('\n')) {
        if (static_cast<int>(lines.size()) >= kMaxOrderLines)
            break;
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() < 3)
            continue; // a damaged line names no replay
        bool idOk = false, scoreOk = false;
        const std::uint64_t id = parts[0].toULongLong(&idOk, 16);
        const int score = parts[1].toInt(&scoreOk);
        if (!idOk || !scoreOk)
            continue;
        // The name is the rest of the line: a score file's name may hold a TAB.
        const QByteArray name = line.mid(parts[0].size() + parts[1].size() + 2);
        lines.push_back({id, score, name});
    }
    return lines;
}

std::vector<std::optional<std::uint64_t>> TReplayStore::MatchIds(const TGameScores &table,
                                                                 int skip) const {
    const std::vector<TLine> order = ReadOrder();
    std::vector<bool> used(order.size(), false);
    std::vector<std::optional<std::uint64_t>> ids(static_cast<std::size_t>(table.Count()));
    for (int i = 0; i < table.Count(); ++i) {
        if (i == skip)
            continue;
        const TGameScore entry = table.GetItem(i);
        for (std::size_t j = 0; j < order.size(); ++j)
            if (!used[j] && order[j].Score == entry.Score && order[j].Name == entry.Name) {
                used[j] = true;
                ids[static_cast<std::size_t>(i)] = order[j].Id;
                break;
            }
    }
    return ids;
}

bool TReplayStore::Keep(const TGameScores &table, int position, TReplay replay) const {
    // Only the files the old order names are the game's own to remove: anything else in the
    // folder (a replay the player keeps there, one a copy wrote but could not yet name) stays.
    std::set<QString> named;
    for (const TLine &line : ReadOrder())
        named.insert(QFileInfo(FileOf(line.Id)).fileName());
    std::vector<std::optional<std::uint64_t>> ids = MatchIds(table, position);
    if (!QDir().mkpath(folder_))
        return false;
    bool whole = true;
    if (position >= 0 && position < table.Count()) {
        replay.Score = table.GetItem(position).Score;
        const TWholeFileSave saved = SaveWholeFile(FileOf(replay.GameId), EncodeReplay(replay));
        // A replay whose folder did not reach the disk is in place all the same: name it.
        if (saved || saved.Failure == TWholeFileSave::TFailure::Folder)
            ids[static_cast<std::size_t>(position)] = replay.GameId;
        whole = static_cast<bool>(saved);
    }
    QByteArray order;
    std::set<QString> kept;
    for (int i = 0; i < table.Count(); ++i) {
        const auto &id = ids[static_cast<std::size_t>(i)];
        if (!id)
            continue;
        const TGameScore entry = table.GetItem(i);
        order += QByteArray::number(static_cast<qulonglong>(*id), 16) + '\t' +
                 QByteArray::number(entry.Score) + '\t' + entry.Name + '\n';
        kept.insert(QFileInfo(FileOf(*id)).fileName());
    }
    const TWholeFileSave savedOrder = SaveWholeFile(folder_ + QLatin1Char('/') + kOrder, order);
    if (!savedOrder && savedOrder.Failure != TWholeFileSave::TFailure::Folder) {
        // The old order still names the old files: keep them. The new replay it names not,
        // and no later order would.
        if (position >= 0 && position < table.Count() && ids[static_cast<std::size_t>(position)])
            QFile::remove(FileOf(replay.GameId));
        return false;
    }
    const QDir dir(folder_);
    for (const QString &name : named)
        if (!kept.count(name))
            QFile::remove(dir.filePath(name));
    return whole && savedOrder;
}

std::vector<QString> TReplayStore::Files(const TGameScores &table) const {
    std::vector<QString> files;
    for (const auto &id : MatchIds(table, -1))
        files.push_back(id && QFile::exists(FileOf(*id)) ? FileOf(*id) : QString());
    return files;
}

bool WriteReplayFile(const QString &file, const TReplay &replay) {
    return static_cast<bool>(SaveWholeFile(file, EncodeReplay(replay)));
}

TReplayRead ReadReplayFile(const QString &name) {
    // Never waits: a pipe under a replay's name (or passed as one) is refused, not read.
    TRegularFile file(name);
    if (!file.IsOpen())
        return {std::nullopt,
                QStringLiteral("The replay %1 cannot be read: %2.").arg(name, file.ErrorString())};
    // One byte past the bound is enough to tell that a file is too large.
    return DecodeReplay(file.File().read(ReplayLimits::kMaxBytes + 1));
}
