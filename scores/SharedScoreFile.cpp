#include "scores/SharedScoreFile.h"

#include "common/Exception.h"
#include "common/RegularFile.h"

#include <QFileInfo>
#include <QLockFile>

#include <memory>

namespace {

// Locked for as long as it lives, if the lock could be had in time; null when what stands under
// the lock's name is not a lock file.
std::unique_ptr<QLockFile> LockBeside(const QString &fileName,
                                      const TSharedScoreFile::TLockTimes &times) {
    const QString lockName = fileName + QStringLiteral(".lock");
    // QLockFile reads a lock it finds, and a pipe there would hold that read for ever; whatever
    // is not a regular file counts as a lock that cannot be had.
    if (!MayReplace(lockName))
        return nullptr;
    auto lock = std::make_unique<QLockFile>(lockName);
    lock->setStaleLockTime(times.stale);
    lock->tryLock(times.wait);
    return lock;
}

} // namespace

TSharedScoreFile::TSharedScoreFile(TGameScores &table, QString fileName, TLockTimes times)
    : table_(table), fileName_(std::move(fileName)), times_(times) {}

void TSharedScoreFile::Refresh() {
    ReadAgain(); // a save replaces the file whole, so a read alone needs no lock
}

int TSharedScoreFile::Add(const TEntryName &name, int score,
                          const std::function<void(const TGameScores &, int)> &saved) {
    auto lock = LockBeside(fileName_, times_);
    ReadAgain();
    const int position = table_.Add(name.Stored, score);
    unsaved_.push_back({score, name});
    Save();
    if (saved)
        saved(table_, position);
    return position;
}

void TSharedScoreFile::Keep(const TEntryName &name, int score) {
    table_.Add(name.Stored, score);
    unsaved_.push_back({score, name});
}

void TSharedScoreFile::SaveUnsaved() {
    if (!HasUnsaved())
        return;
    auto lock = LockBeside(fileName_, times_);
    ReadAgain();
    Save();
}

void TSharedScoreFile::ReadAgain() {
    TGameScores read;
    read.SetMaxRecords(table_.MaxRecords());
    try {
        read.LoadFromFile(fileName_);
    } catch (const Exception &) {
        if (QFileInfo::exists(fileName_))
            return; // there but unreadable: what this copy has is the best there is
    }
    table_.Clear();
    for (int i = 0; i < read.Count(); ++i) {
        const TGameScore entry = read.GetItem(i);
        table_.Add(entry.Name, entry.Score);
    }
    for (const TNamedScore &entry : unsaved_)
        table_.Add(entry.Name.Stored, entry.Score);
}

void TSharedScoreFile::Save() {
    table_.SaveToFile(fileName_);
    // Those already named stand first, as their entries do among equal ones. A names file that
    // cannot be written costs only the exact names: the entries are safe in the score file.
    std::vector<TNamedScore> known = ReadScoreNames(fileName_);
    known.insert(known.end(), unsaved_.begin(), unsaved_.end());
    WriteScoreNames(fileName_, table_, known);
    unsaved_.clear();
}

std::vector<QString> TSharedScoreFile::ShownNames(const TCodePage &page) const {
    std::vector<TNamedScore> known = ReadScoreNames(fileName_);
    known.insert(known.end(), unsaved_.begin(), unsaved_.end());
    const std::vector<std::optional<QString>> exact = MatchScoreNames(table_, known);
    std::vector<QString> shown;
    for (int i = 0; i < table_.Count(); ++i) {
        const auto &name = exact[static_cast<std::size_t>(i)];
        shown.push_back(name ? *name : page.Decode(table_.GetItem(i).Name));
    }
    return shown;
}
