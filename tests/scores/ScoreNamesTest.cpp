// The names as typed, kept in the names file beside the score file and matched to its entries.
#include "common/Exception.h"
#include "scores/ScoreNames.h"
#include "scores/SharedScoreFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const TCodePage kCentral("windows-1250");
const TCodePage kWesternPage("windows-1252");

TEntryName Typed(const char *utf8) {
    return ScoreNameFromEntry(QString::fromUtf8(utf8), kCentral, 7);
}

struct NamesFolder {
    QTemporaryDir dir;
    QString path = dir.filePath("Brikon.dat");
    QString names = dir.filePath("Brikon.dat.replays/names");

    void Write(const QString &file, const QByteArray &bytes) const {
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // What a copy of the game that starts now shows.
    std::vector<QString> Shown(const TCodePage &page) const {
        TGameScores table;
        TSharedScoreFile file(table, path);
        file.Refresh();
        return file.ShownNames(page);
    }
};

QStringList Utf8(std::initializer_list<const char *> texts) {
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

QStringList List(const std::vector<QString> &names) { return {names.begin(), names.end()}; }

TEST(ScoreNames, TypedNamesShowUnderAnyPageWhileTheScoreFileHoldsTheOriginalsBytes) {
    NamesFolder folder;
    {
        TGameScores table;
        TSharedScoreFile file(table, folder.path);
        file.Add(Typed("Jiří"), 50);
        file.Add(Typed("王"), 40); // no such letter in the page: "?" in the score file
        file.Add(Typed("李"), 40); // the same bytes and score: each keeps its own name
        file.Add(Typed("Eva"), 30);
    }
    QFile scores(folder.path);
    ASSERT_TRUE(scores.open(QIODevice::ReadOnly));
    EXPECT_EQ(scores.readAll(), QByteArray("Ji\xF8\xED\t50\r\n?\t40\r\n?\t40\r\nEva\t30\r\n"));
    const QStringList typed = Utf8({"Jiří", "王", "李", "Eva"});
    EXPECT_EQ(List(folder.Shown(kCentral)), typed);
    EXPECT_EQ(List(folder.Shown(kWesternPage)), typed);

    // Only the score file travels: its bytes as the reader's page has them.
    QFile::remove(folder.names);
    EXPECT_EQ(List(folder.Shown(kCentral)), Utf8({"Jiří", "?", "?", "Eva"}));
    EXPECT_EQ(List(folder.Shown(kWesternPage)), Utf8({"Jiøí", "?", "?", "Eva"}));
}

TEST(ScoreNames, EntriesOfOtherCopiesAreReadInThePageAndThoseThatLeftAreForgotten) {
    NamesFolder folder;
    TGameScores table;
    table.SetMaxRecords(2);
    TSharedScoreFile file(table, folder.path);
    file.Add(Typed("Łukasz"), 10);
    // a copy that keeps no names (the original, say) writes an entry of its own
    folder.Write(folder.path, QByteArray("\xA3\xF3" "d\x9F\t90\r\n\xA3ukasz\t10\r\n"));
    file.Add(Typed("Żaneta"), 20); // pushes Łukasz out
    EXPECT_EQ(List(file.ShownNames(kCentral)), Utf8({"Łódź", "Żaneta"}));
    QFile names(folder.names);
    ASSERT_TRUE(names.open(QIODevice::ReadOnly));
    EXPECT_EQ(names.readAll(), QByteArray("20\taf616e657461\t\xC5\xBB" "aneta\n"));
}

TEST(ScoreNames, AnEntryNotYetOnDiskShowsAsTypedAndItsSaveWritesItsName) {
    NamesFolder folder;
    TGameScores table;
    TSharedScoreFile file(table, folder.path);
    file.Keep(Typed("Dvořák"), 10);
    EXPECT_EQ(List(file.ShownNames(kWesternPage)), Utf8({"Dvořák"}));
    file.SaveUnsaved();
    EXPECT_EQ(List(folder.Shown(kWesternPage)), Utf8({"Dvořák"}));
}

// Lines that are not whole name nobody: their entry shows its bytes as the page reads them.
TEST(ScoreNames, ADamagedOrHostileNamesFileNamesOnlyWhatItHoldsWhole) {
    const struct {
        const char *what;
        QByteArray line;
    } cases[] = {
        {"two fields", "5\t416e6e"},
        {"four fields", "5\t416e6e\tAnn\tx"},
        {"score not a number", "five\t416e6e\tAnn"},
        {"bytes not hex", "5\tAnn\tAnn"},
        {"bytes half hex", "5\t416e6\tAnn"},
        {"name not UTF-8", "5\t416e6e\tA\xFFnn"},
        {"control character in the name", "5\t416e6e\tA\x1B[2Jnn"},
        {"name of 256 characters", "5\t416e6e\t" + QByteArray(256, 'n')},
    };
    for (const auto &c : cases) {
        NamesFolder folder;
        folder.Write(folder.path, "Ann\t5\r\n");
        folder.Write(folder.names, c.line + "\n");
        EXPECT_EQ(List(folder.Shown(kWesternPage)), QStringList{"Ann"}) << c.what;
    }
    NamesFolder folder;
    folder.Write(folder.path, "Ann\t5\r\n");
    folder.Write(folder.names, "5\t416e6e\tAnna\n");
    EXPECT_EQ(List(folder.Shown(kWesternPage)), QStringList{"Anna"}) << "a whole line";
    // The reader stops at its bound: a line behind 64 KiB of junk is never read.
    folder.Write(folder.names, QByteArray(64 * 1024, '\n') + "5\t416e6e\tAnna\n");
    EXPECT_EQ(List(folder.Shown(kWesternPage)), QStringList{"Ann"}) << "behind the bound";
}

TEST(ScoreNames, ANamesFileThatCannotBeWrittenCostsOnlyTheExactNames) {
    NamesFolder folder;
    folder.Write(folder.dir.filePath("Brikon.dat.replays"), "a file where the folder goes");
    TGameScores table;
    TSharedScoreFile file(table, folder.path);
    EXPECT_NO_THROW(file.Add(Typed("Jiří"), 5));
    EXPECT_FALSE(file.HasUnsaved());
    EXPECT_EQ(List(folder.Shown(kCentral)), Utf8({"Jiří"}));
    EXPECT_EQ(List(folder.Shown(kWesternPage)), Utf8({"Jiøí"}));
}

} // namespace
