// Copies of the game sharing one folder, each with its own table of the one score file.
#include "ScoreTestSupport.h"
#include "support/FileSizeLimit.h"

#include "common/Exception.h"
#include "scores/SharedScoreFile.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Table = std::vector<TGameScore>;

// One copy of the game: its table, read from the file at its start.
struct Copy {
    Copy(const QString &path, TSharedScoreFile::TLockTimes times = {})
        : file(table, path, times) {
        // A failed load must not end the test: the copy goes on with whatever its table holds
        // then, and the test with a directory under the file's name depends on that.
        try {
            table.LoadFromFile(path);
        } catch (const Exception &) {
        }
    }
    // Must stay above file: members are constructed in the order of declaration, and file's
    // constructor is given this table to work on.
    TGameScores table;
    TSharedScoreFile file;
};

struct Folder {
    QTemporaryDir dir;
    QString path = dir.filePath("Brikon.dat");

    void Write(const QByteArray &bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Reads through a fresh table, so the result shows what reached the disk and not what a
    // running copy still holds in memory.
    Table OnDisk() const {
        TGameScores table;
        try {
            table.LoadFromFile(path);
        } catch (const Exception &) {
        }
        return Entries(table);
    }
};

// Several adds at once, each from a copy of its own; all of them start on an unlocked file.
void AddAtOnce(const Folder &folder, const Table &entries) {
    // The threads borrow folder by reference, which stays valid because all of them are joined
    // before the return. A std::thread destroyed while still joinable would end the process.
    std::vector<std::thread> copies;
    for (const TGameScore &entry : entries)
        copies.emplace_back([&folder, entry] {
            Copy copy(folder.path);
            copy.file.Add({entry.Name, QString::fromLatin1(entry.Name)}, entry.Score);
        });
    for (std::thread &copy : copies)
        copy.join();
}

TEST(SharedScoreFile, NoCopyLosesAnotherCopysEntry) {
    // Each case starts in a new folder whose file holds just Ann with 50. play acts on it, and
    // onDisk is the full table expected in the file afterwards, best score first.
    const struct {
        const char *what;
        std::function<void(Folder &)> play;
        Table onDisk;
    } cases[] = {
        {"two copies started before either added",
         [](Folder &f) {
             // Both tables are loaded while the file holds Ann alone, so b can know of Bob only by
             // reading the file again when it adds Cid.
             Copy a(f.path), b(f.path);
             a.file.Add({"Bob", "Bob"}, 70);
             b.file.Add({"Cid", "Cid"}, 60);
             EXPECT_EQ(Entries(b.table), (Table{{"Bob", 70}, {"Cid", 60}, {"Ann", 50}}));
         },
         {{"Bob", 70}, {"Cid", 60}, {"Ann", 50}}},
        {"an entry whose save failed goes with the next save, past the other copy's",
         [](Folder &f) {
             Copy a(f.path), b(f.path);
             {
                 // The limit lasts to the closing brace, so a's first save fails and the later
                 // ones can succeed.
                 FileSizeLimit full(4);
                 EXPECT_THROW(a.file.Add({"Bob", "Bob"}, 70), Exception);
             }
             EXPECT_TRUE(a.file.HasUnsaved());
             b.file.Add({"Cid", "Cid"}, 60);
             // This one save has to carry Dan and the waiting Bob, and keep the Cid that b wrote
             // in between.
             a.file.Add({"Dan", "Dan"}, 40);
             EXPECT_FALSE(a.file.HasUnsaved());
         },
         {{"Bob", 70}, {"Cid", 60}, {"Ann", 50}, {"Dan", 40}}},
        {"an entry whose save failed is saved alone, merged",
         [](Folder &f) {
             Copy a(f.path), b(f.path);
             {
                 FileSizeLimit full(4);
                 EXPECT_THROW(a.file.Add({"Bob", "Bob"}, 70), Exception);
             }
             b.file.Add({"Cid", "Cid"}, 60);
             // No new entry comes with this call, so the unsaved Bob alone has to trigger the
             // merge with Cid.
             a.file.SaveUnsaved();
         },
         {{"Bob", 70}, {"Cid", 60}, {"Ann", 50}}},
        {"an entry the other copy's better scores push out",
         [](Folder &f) {
             Copy a(f.path), b(f.path);
             // The ten scores 100 to 109 push out Ann's 50 and leave no place for 60. Add then
             // returns -1, yet a's table has taken over b's entries, with 100 last at index 9.
             for (int score = 100; score < 110; ++score)
                 b.file.Add({"Top", "Top"}, score);
             EXPECT_EQ(a.file.Add({"Low", "Low"}, 60), -1);
             EXPECT_EQ(a.table.GetItem(9), (TGameScore{"Top", 100}));
         },
         {{"Top", 109}, {"Top", 108}, {"Top", 107}, {"Top", 106}, {"Top", 105},
          {"Top", 104}, {"Top", 103}, {"Top", 102}, {"Top", 101}, {"Top", 100}}},
        {"three copies adding at the same moment",
         [](Folder &f) { AddAtOnce(f, {{"a", 1}, {"b", 2}, {"c", 3}}); },
         {{"Ann", 50}, {"c", 3}, {"b", 2}, {"a", 1}}},
        {"a copy that adds while the other holds the lock between its read and its save",
         [](Folder &f) {
             // Held by pointer so that the lock can be released in the middle of the case, before
             // the thread is joined.
             auto holder = std::make_unique<QLockFile>(f.path + ".lock");
             ASSERT_TRUE(holder->tryLock(0));
             Copy a(f.path);
             std::thread waiting([&f] {
                 Copy b(f.path, {10s, 60s});
                 b.file.Add({"Cid", "Cid"}, 60);
             });
             std::this_thread::sleep_for(100ms); // long enough for b to be waiting
             // Goes through the table and not through a.file, because this thread already holds
             // the lock that a.file would try to take.
             a.table.Add("Bob", 70);
             a.table.SaveToFile(f.path);
             // Has to come before the join: b waits for this lock, and must then read the file
             // with Bob in it before it saves Cid.
             holder.reset();
             waiting.join();
         },
         {{"Bob", 70}, {"Cid", 60}, {"Ann", 50}}},
        {"a lock never released: the entry is saved after the wait",
         [](Folder &f) {
             // Stays locked through the whole Add. Its destructor unlocks at the end of the case
             // and removes the lock file, so the check for a leftover file still holds.
             QLockFile hung(f.path + ".lock");
             ASSERT_TRUE(hung.tryLock(0));
             Copy a(f.path, {50ms, 60s});
             a.file.Add({"Bob", "Bob"}, 70);
         },
         {{"Bob", 70}, {"Ann", 50}}},
        {"the file removed meanwhile: the table starts again from the entry",
         [](Folder &f) {
             Copy a(f.path);
             // a has Ann in its table from the start, but the missing file counts as empty at the
             // next add, so Ann is not written back.
             QFile::remove(f.path);
             a.file.Add({"Bob", "Bob"}, 70);
         },
         {{"Bob", 70}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        ASSERT_TRUE(folder.dir.isValid());
        folder.Write("Ann\t50\r\n");
        c.play(folder);
        EXPECT_EQ(folder.OnDisk(), c.onDisk);
        EXPECT_FALSE(QFile::exists(folder.path + ".lock")) << "lock file left behind";
    }
}

// A folder where the file is there but cannot be read: the copy keeps what it has.
TEST(SharedScoreFile, AnUnreadableFileLeavesTheTableAsItWas) {
    Folder folder;
    // A directory under the score file's name exists but can be neither read nor replaced as a
    // file.
    ASSERT_TRUE(QDir(folder.dir.path()).mkdir("Brikon.dat"));
    Copy a(folder.path);
    a.table.Add("Ann", 50);
    // Must neither throw nor empty the table, although a plain LoadFromFile on this path fails.
    a.file.Refresh();
    EXPECT_EQ(Entries(a.table), (Table{{"Ann", 50}}));
    // The save fails after the entry has gone into the table, so Bob shows there and stays marked
    // as unsaved.
    EXPECT_THROW(a.file.Add({"Bob", "Bob"}, 70), Exception);
    EXPECT_EQ(Entries(a.table), (Table{{"Bob", 70}, {"Ann", 50}}));
    EXPECT_TRUE(a.file.HasUnsaved());
}

} // namespace
