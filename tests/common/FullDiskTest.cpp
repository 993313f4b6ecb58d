// The game's three saves on a disk that fills up: each one says it failed, and what was on disk
// before stays as it was, down to the last replay.
#include "app/settings/ComponentClasses.h"
#include "app/settings/WindowFile.h"
#include "common/Exception.h"
#include "replay/ReplayStore.h"
#include "scores/SharedScoreFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr int kPage = 4096; // a tmpfs counts its room in pages

// A tmpfs of a few pages, mounted where only this thread sees it and gone with the process.
// Not mounted where the system does not let this process mount (then Why() says why).
class SmallDisk {
  public:
    explicit SmallDisk(int pages) {
        const QByteArray at = QFile::encodeName(dir_.path());
        const QByteArray size = "size=" + QByteArray::number(pages * kPage);
        if (!dir_.isValid())
            why_ = "no temporary folder";
        else if (::unshare(CLONE_NEWNS) != 0)
            why_ = "unshare: " + std::string(std::strerror(errno));
        else if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            why_ = "private mounts: " + std::string(std::strerror(errno));
        else if (::mount("tmpfs", at.constData(), "tmpfs", 0, size.constData()) != 0)
            why_ = "mount tmpfs: " + std::string(std::strerror(errno));
        else
            mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool Mounted() const { return mounted_; }
    const std::string &Why() const { return why_; }
    QString Path(const QString &name) const { return dir_.filePath(name); }

    // Takes all the room that is left but `freePages`.
    void Fill(int freePages) {
        const int fd = ::open(QFile::encodeName(Path(kFiller)).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::vector<char> page(kPage, 'x');
        off_t size = 0;
        while (::write(fd, page.data(), page.size()) == kPage)
            size += kPage;
        ASSERT_GE(size, freePages * kPage) << "the disk is too small for the case";
        ASSERT_EQ(::ftruncate(fd, size - freePages * kPage), 0);
        ::close(fd);
    }

    // Every file on the disk with its bytes, but the filler.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.fileName() != Path(kFiller) && file.open(QIODevice::ReadOnly))
                files[QDir(dir_.path()).relativeFilePath(file.fileName()).toStdString()] =
                    file.readAll().toStdString();
        }
        return files;
    }

  private:
    static inline const QString kFiller = QStringLiteral("filler");
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string why_;
};

TReplay SmallReplay(std::uint64_t id) {
    TReplay replay;
    replay.GameId = id;
    replay.Start.Seed = id;
    replay.Events = {{TPlayAction::Left}, {TPlayAction::Step}};
    return replay;
}

// An entry added as the game adds it: the table saved, then its replay kept. True when both
// said they were saved.
bool AddWithReplay(const QString &scores, const QByteArray &name, int score, std::uint64_t id) {
    TGameScores table;
    TSharedScoreFile file(table, scores);
    bool kept = false;
    try {
        file.Add(TEntryName{name, QString::fromLatin1(name)}, score,
                 [&](const TGameScores &saved, int position) {
            kept = TReplayStore(scores).Keep(saved, position, SmallReplay(id));
        });
    } catch (const Exception &) {
        return false;
    }
    return kept;
}

bool SaveSettings(const QString &fileName, const char *caption) {
    QObject window;
    window.setObjectName(QString::fromLatin1(caption));
    try {
        SaveWindowFile(fileName, &window, TComponentClasses{});
        return true;
    } catch (const Exception &) {
        return false;
    }
}

TEST(FullDisk, ASaveThatDoesNotFitFailsAndLeavesWhatWasThere) {
    const struct {
        const char *what;
        int freePages;
        std::function<bool(SmallDisk &)> save;
    } cases[] = {
        {"the score file", 0,
         [](SmallDisk &disk) { return AddWithReplay(disk.Path("Brikon.dat"), "New", 90, 3); }},
        // The score file fits, as does the new replay; the list of replays does not, and the old
        // list must go on naming the old replays.
        {"the replays' order after the score file", 1,
         [](SmallDisk &disk) { return AddWithReplay(disk.Path("Brikon.dat"), "New", 90, 3); }},
        {"the settings", 0,
         [](SmallDisk &disk) { return SaveSettings(disk.Path("DravexBrikon.res"), "Later"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SmallDisk disk(64);
        if (!disk.Mounted())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Why();
        const QString scores = disk.Path("Brikon.dat");
        ASSERT_TRUE(AddWithReplay(scores, "Ann", 50, 1));
        ASSERT_TRUE(AddWithReplay(scores, "Bob", 40, 2));
        ASSERT_TRUE(SaveSettings(disk.Path("DravexBrikon.res"), "Before"));
        const std::map<std::string, std::string> before = disk.Files();
        disk.Fill(c.freePages);

        EXPECT_FALSE(c.save(disk)) << "reported as saved";

        std::map<std::string, std::string> after = disk.Files();
        if (c.freePages > 0) {
            // What fitted may have changed; the rest may not.
            after["Brikon.dat"] = before.at("Brikon.dat");
            after.erase("Brikon.dat.replays/0000000000000003.dbr");
        }
        EXPECT_EQ(after, before);
        TGameScores table;
        table.LoadFromFile(scores);
        const std::vector<QString> replays = TReplayStore(scores).Files(table);
        ASSERT_GE(replays.size(), 2u);
        EXPECT_FALSE(replays[replays.size() - 2].isEmpty()) << "Ann's replay is lost";
        EXPECT_FALSE(replays.back().isEmpty()) << "Bob's replay is lost";
    }
}

} // namespace
