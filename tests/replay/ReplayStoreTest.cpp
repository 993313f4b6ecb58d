// Replays kept beside the score file, one per entry, under the score file's lock.
#include "ReplaySupport.h"

#include "common/Exception.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayStore.h"
#include "scores/SharedScoreFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Folder {
    QTemporaryDir dir;
    QString path = dir.filePath("Brikon.dat");
    TReplayStore store{path};

    QByteArray ScoreFile() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    std::unique_ptr<TGameScores> Table() const {
        auto table = std::make_unique<TGameScores>();
        try {
            table->LoadFromFile(path);
        } catch (const Exception &) {
        }
        return table;
    }
    int ReplayFiles() const {
        return static_cast<int>(
            QDir(store.Folder()).entryList({QStringLiteral("*.dbr")}, QDir::Files).size());
    }
};

// One copy of the game adding one entry with the replay of its game.
void AddWithReplay(const Folder &folder, const QByteArray &name, const TReplay &replay) {
    TGameScores table;
    TSharedScoreFile file(table, folder.path);
    TReplay named = replay;
    named.Name = name; // as the window names it: the names here are plain ASCII
    file.Add({name, QString::fromLatin1(name)}, replay.Score,
             [&](const TGameScores &saved, int position) {
                 folder.store.Keep(saved, position, named);
             });
}

// Every entry that has a replay holds its own: its name and score, a game id of its own, and
// it plays back to its score.
void ExpectEachEntryHasItsOwn(const Folder &folder, int expectedWithReplay) {
    const auto owned = folder.Table();
    const TGameScores &table = *owned;
    const std::vector<QString> files = folder.store.Files(table);
    ASSERT_EQ(static_cast<int>(files.size()), table.Count());
    std::set<std::uint64_t> ids;
    int withReplay = 0;
    for (int i = 0; i < table.Count(); ++i) {
        if (files[i].isEmpty())
            continue;
        ++withReplay;
        const TReplayRead read = ReadReplayFile(files[i]);
        ASSERT_TRUE(read.Replay) << read.Error.toStdString();
        EXPECT_EQ(read.Replay->Name, table.GetItem(i).Name) << "entry " << i;
        EXPECT_EQ(read.Replay->Score, table.GetItem(i).Score) << "entry " << i;
        EXPECT_TRUE(VerifyReplay(*read.Replay).Verified()) << "entry " << i;
        EXPECT_TRUE(ids.insert(read.Replay->GameId).second) << "entry " << i << " shares a replay";
    }
    EXPECT_EQ(withReplay, expectedWithReplay);
    EXPECT_EQ(folder.ReplayFiles(), expectedWithReplay) << "a replay of no entry is left over";
}

// Games that score: the seeds are tried until a game scores above zero, so entries differ.
std::vector<TReplay> ScoringGames(int count) {
    std::vector<TReplay> games;
    for (std::uint64_t seed = 1; static_cast<int>(games.size()) < count && seed < 5000; ++seed) {
        TReplay game = PlayedGame(seed, "LLLLLU....RRRRR....U..LL..RR", 6, 12);
        if (game.Score > 0)
            games.push_back(game);
    }
    return games;
}

TEST(ReplayStore, TwoCopiesAtOnceEachKeepTheirOwnAndThePushedOutLoseTheirs) {
    Folder folder;
    const std::vector<TReplay> games = ScoringGames(14);
    ASSERT_EQ(games.size(), 14u);
    for (int round = 0; round < 7; ++round) {
        // The same name twice per round, so entries often share a name and score.
        std::thread a([&] { AddWithReplay(folder, "Twin", games[2 * round]); });
        std::thread b([&] { AddWithReplay(folder, "Twin", games[2 * round + 1]); });
        a.join();
        b.join();
    }
    const auto owned = folder.Table();
    const TGameScores &table = *owned;
    ASSERT_EQ(table.Count(), 10);
    ExpectEachEntryHasItsOwn(folder, 10);
}

// The folder is the player's too: only the replays the game named and no longer needs go.
TEST(ReplayStore, ThePlayersOwnFilesInTheFolderStay) {
    Folder folder;
    std::vector<TReplay> games = ScoringGames(12);
    ASSERT_EQ(games.size(), 12u);
    // Lowest first, so the last of eleven pushes the first out of the ten.
    std::sort(games.begin(), games.begin() + 11,
              [](const TReplay &a, const TReplay &b) { return a.Score < b.Score; });
    ASSERT_GT(games[10].Score, games[0].Score);
    ASSERT_TRUE(QDir().mkpath(folder.store.Folder()));
    struct Own {
        QString name;
        QByteArray bytes;
    };
    const Own own[] = {
        {QStringLiteral("mine.dbr"), EncodeReplay(games[11])},
        // Named like the game's own, but no order ever named it.
        {QStringLiteral("%1.dbr").arg(games[11].GameId, 16, 16, QLatin1Char('0')),
         EncodeReplay(games[11])},
        {QStringLiteral("empty.dbr"), QByteArray()},
    };
    for (const Own &file : own) {
        QFile out(folder.store.Folder() + "/" + file.name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(file.bytes), file.bytes.size());
    }
    for (int i = 0; i < 11; ++i) // more than the ten: entries leave the table
        AddWithReplay(folder, "P" + QByteArray::number(i), games[i]);
    for (const Own &file : own) {
        QFile in(folder.store.Folder() + "/" + file.name);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.name.toStdString();
        EXPECT_EQ(in.readAll(), file.bytes) << file.name.toStdString();
        in.close();
        in.remove();
    }
    ExpectEachEntryHasItsOwn(folder, 10); // what left the table took its replay along
}

TEST(ReplayStore, EntriesOfEqualNameAndScoreKeepTheirOrder) {
    Folder folder;
    TReplay first = ScoringGames(1).front();
    TReplay second = first;
    second.GameId = first.GameId + 1; // the same game played twice, as two entries
    AddWithReplay(folder, "Same", first);
    AddWithReplay(folder, "Same", second);
    const std::vector<QString> files = folder.store.Files(*folder.Table());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(ReadReplayFile(files[0]).Replay->GameId, first.GameId) << "the earlier stands first";
    EXPECT_EQ(ReadReplayFile(files[1]).Replay->GameId, second.GameId);
}

// A copy that keeps no replays (the original game) writes the score file alone: the entries
// it adds have none, and every other entry keeps its own.
TEST(ReplayStore, AnEntryWithoutReplayShiftsNoReplayToAnotherEntry) {
    Folder folder;
    const std::vector<TReplay> games = ScoringGames(3);
    AddWithReplay(folder, "A", games[0]);
    AddWithReplay(folder, "B", games[1]);
    {
        TGameScores table;
        TSharedScoreFile file(table, folder.path);
        file.Add({"Plain", "Plain"}, std::max(games[0].Score, games[1].Score) + 1);
    }
    AddWithReplay(folder, "C", games[2]);
    ExpectEachEntryHasItsOwn(folder, 3);
    const std::vector<QString> files = folder.store.Files(*folder.Table());
    EXPECT_TRUE(files[0].isEmpty()) << "the plain entry is first and has no replay";
}

TEST(ReplayStore, DamagedOrMissingReplaysCostNoEntry) {
    Folder folder;
    const std::vector<TReplay> games = ScoringGames(2);
    AddWithReplay(folder, "A", games[0]);
    const QByteArray scores = folder.ScoreFile();
    // The order file and a replay made garbage, and a folder where the replays should be.
    for (const QString &name : QDir(folder.store.Folder()).entryList(QDir::Files)) {
        QFile file(folder.store.Folder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x01\x02\tgarbage\n\n\t\t\t\n");
    }
    EXPECT_EQ(folder.Table()->Count(), 1);
    for (const QString &file : folder.store.Files(*folder.Table())) {
        if (!file.isEmpty()) {
            EXPECT_FALSE(ReadReplayFile(file).Replay);
        }
    }
    AddWithReplay(folder, "B", games[1]);
    EXPECT_EQ(folder.Table()->Count(), 2) << "the new entry is in the table";

    // Replays cannot be kept at all: a file stands where their folder would be.
    Folder blocked;
    QFile in(blocked.store.Folder());
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.close();
    AddWithReplay(blocked, "C", games[0]);
    EXPECT_EQ(blocked.Table()->Count(), 1);
    EXPECT_EQ(blocked.store.Files(*blocked.Table()), std::vector<QString>{QString()});
}

// The score file is the original's: replays add nothing to it.
TEST(ReplayStore, TheScoreFileKeepsItsFormat) {
    Folder withReplays, without;
    const std::vector<TReplay> games = ScoringGames(3);
    for (const TReplay &game : games) {
        AddWithReplay(withReplays, "Pat", game);
        TGameScores table;
        TSharedScoreFile(table, without.path).Add({"Pat", "Pat"}, game.Score);
    }
    EXPECT_EQ(withReplays.ScoreFile(), without.ScoreFile());
}

} // namespace
