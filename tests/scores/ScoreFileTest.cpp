/*
 * Checks how the score table is read from and written to its text format, one line per entry with
 * a TAB between name and score. Reading is tried on raw bytes, on pieces fed to TScoreFileReader
 * and on real files, and each way must give the same table. The file tests work in a temporary
 * folder of their own. Failures are held to two different rules: a failed load throws and leaves
 * the table empty, while a failed save throws and leaves both the table and the old file as they
 * were.
 */
#include "ScoreTestSupport.h"
#include "support/FileSizeLimit.h"

#include "common/Exception.h"
#include "scores/GameScores.h"
#include "scores/ScoreFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace {

using Table = std::vector<TGameScore>;

// The explicit size is what lets a NUL through, since a QByteArray made from a bare pointer stops
// at the first one. BYTES subtracts 1 to leave out the literal's own closing NUL.
QByteArray Bytes(const char *text, size_t size) {
    return QByteArray(text, static_cast<qsizetype>(size));
}
// Keeps embedded NUL bytes of a literal.
#define BYTES(literal) Bytes(literal, sizeof(literal) - 1)

// Taken from the reader, so the cases at the bound follow if it changes.
constexpr qsizetype kLine = TScoreFileReader::MaxLineLength;

QByteArray Spaces(qsizetype count) {
    return QByteArray(count, ' ');
}

// One row of the reading test: raw file bytes and the entries expected from them, best first.
struct Loading {
    const char *what;
    QByteArray file;
    Table table;
};

TEST(ScoreFileReading, FileContentsGiveTheseTables) {
    // A line splits at its first TAB, and a line without one is all score, so "123" gives an empty
    // name with 123. A score text that is not wholly a number counts 0: "42 " and "1e3" do, while
    // " 42" and "$1F" (hexadecimal, 31) are read. The line exactly at the bound is 4 bytes of
    // "Ann" and TAB, kLine - 5 spaces and one digit, kLine in all. In the twelve-line case seven
    // scores beat 30, which leaves three places for p1 to p3 and none for p4.
    const Loading cases[] = {
        {"empty file", "", {}},
        {"entries come in order whatever the file's order",
         "Ann\t5\r\nBob\t7\r\nCid\t6\r\n",
         {{"Bob", 7}, {"Cid", 6}, {"Ann", 5}}},
        {"last line needs no line end", "Ann\t5\r\nBob\t7", {{"Bob", 7}, {"Ann", 5}}},
        {"LF only", "Ann\t5\nBob\t7\n", {{"Bob", 7}, {"Ann", 5}}},
        {"CR only", "Ann\t5\rBob\t7\r", {{"Bob", 7}, {"Ann", 5}}},
        {"mixed line ends",
         "Ann\t5\rBob\t7\nCid\t6\r\nDan\t1",
         {{"Bob", 7}, {"Cid", 6}, {"Ann", 5}, {"Dan", 1}}},
        {"line end alone is one empty line", "\r\n", {{"", 0}}},
        {"empty line in the middle",
         "Ann\t5\r\n\r\nBob\t-2\r\n",
         {{"Ann", 5}, {"", 0}, {"Bob", -2}}},
        {"CR CR LF is two line ends", "Ann\t5\r\r\nBob\t-2", {{"Ann", 5}, {"", 0}, {"Bob", -2}}},
        {"LF CR is two line ends", "\n\r", {{"", 0}, {"", 0}}},
        {"no TAB, digits", "123\r\n", {{"", 123}}},
        {"no TAB, word", "Ann\r\n", {{"", 0}}},
        {"two TABs", "Ann\tBob\t5\r\n", {{"Ann", 0}}},
        {"empty name", "\t9\r\n", {{"", 9}}},
        {"empty score", "Ann\t\r\n", {{"Ann", 0}}},
        {"conversions",
         "a\t 42\r\nb\t$1F\r\nc\t-7\r\nd\t42 \r\ne\t1e3\r\nf\t99999999999\r\n",
         {{"a", 42}, {"b", 31}, {"d", 0}, {"e", 0}, {"f", 0}, {"c", -7}}},
        {"NUL ends the text", BYTES("Ann\t5\r\nBob\t7\0\r\nCid\t9\r\n"), {{"Bob", 7}, {"Ann", 5}}},
        {"NUL inside a line ends it there", BYTES("Ann\t5\r\nBo\0b\t7"), {{"Ann", 5}, {"", 0}}},
        {"NUL first", BYTES("\0Ann\t5\r\n"), {}},
        {"8-bit names byte for byte", "\xE9\xFF\x01 \x7F\t3\r\n", {{"\xE9\xFF\x01 \x7F", 3}}},
        {"a line as long as the bound is read whole",
         "Ann\t" + Spaces(kLine - 5) + "5\r\n",
         {{"Ann", 5}}},
        {"a score text past the bound scores 0, the name stays",
         "Ann\t" + Spaces(kLine) + "5\r\nBob\t7\r\n",
         {{"Bob", 7}, {"Ann", 0}}},
        {"a name past the bound leaves no TAB in the kept start",
         QByteArray(kLine + 1, 'x') + "\t5\nBob\t7",
         {{"Bob", 7}, {"", 0}}},
        {"a cut line ended by a NUL", "Ann\t" + Spaces(kLine) + BYTES("5\0Bob\t7"), {{"Ann", 0}}},
        {"twelve lines, ties at the cut go to the earlier lines",
         "p1\t30\r\na\t100\r\np2\t30\r\nb\t90\r\nc\t80\r\nd\t70\r\n"
         "p3\t30\r\ne\t60\r\nf\t50\r\ng\t40\r\np4\t30\r\nh\t10\r\n",
         {{"a", 100},
          {"b", 90},
          {"c", 80},
          {"d", 70},
          {"e", 60},
          {"f", 50},
          {"g", 40},
          {"p1", 30},
          {"p2", 30},
          {"p3", 30}}},
        {"ties already in the table are pushed out last-come first",
         "p1\t30\r\np2\t30\r\np3\t30\r\na\t99\r\nb\t98\r\nc\t97\r\nd\t96\r\n"
         "e\t95\r\nf\t94\r\ng\t93\r\nh\t92\r\ni\t91\r\n",
         {{"a", 99},
          {"b", 98},
          {"c", 97},
          {"d", 96},
          {"e", 95},
          {"f", 94},
          {"g", 93},
          {"h", 92},
          {"i", 91},
          {"p1", 30}}},
        {"empty lines past the tenth entry are not taken in",
         "a\t1\r\nb\t1\r\nc\t1\r\nd\t1\r\ne\t1\r\nf\t1\r\ng\t1\r\nh\t1\r\ni\t1\r\nj\t1\r\n\r\n\r\n",
         {{"a", 1},
          {"b", 1},
          {"c", 1},
          {"d", 1},
          {"e", 1},
          {"f", 1},
          {"g", 1},
          {"h", 1},
          {"i", 1},
          {"j", 1}}},
    };
    for (const Loading &c : cases) {
        TGameScores table;
        // This entry would top every table below, so it shows up if a load adds to the old
        // contents instead of replacing them.
        Fill(table, {{"old", 1000}});
        table.LoadFromBytes(c.file);
        EXPECT_EQ(Entries(table), c.table) << c.what;
    }
}

// A file is read in pieces; a line end split as CR | LF between two pieces is still one line end.
TEST(ScoreFileReading, PiecesOfAnySizeReadLikeTheWhole) {
    // Seven entries: Ann, Bob, Cid, an empty line, Dan, another empty line from the CR before CR
    // LF, and Eve. Fay stands behind the NUL and must stay out wherever the cuts fall.
    const QByteArray text =
        BYTES("Ann\t5\r\nBob\t7\rCid\t-3\n\r\nDan\t$1F\r\r\nEve\t8\0Fay\t99\r\n");
    TGameScores whole;
    whole.LoadFromBytes(text);
    ASSERT_EQ(whole.Count(), 7);
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        // Starting at cut and running to the end includes empty pieces, and every pair of cuts is
        // tried, also those between a CR and its LF.
        for (qsizetype cut2 = cut; cut2 <= text.size(); ++cut2) {
            TGameScores table;
            TScoreFileReader reader(table);
            reader.Feed(QByteArrayView(text).first(cut));
            reader.Feed(QByteArrayView(text).sliced(cut, cut2 - cut));
            reader.Feed(QByteArrayView(text).sliced(cut2));
            // Feed cannot know whether more bytes will follow, so the end of the input has to be
            // announced.
            reader.Finish();
            ASSERT_EQ(Entries(table), Entries(whole)) << "cuts at " << cut << ", " << cut2;
        }
    }
}

class ScoreFiles : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const QString &name) const { return dir_.filePath(name); }

    // Replaces whatever the file held. The ASSERT macros need a function that returns void, and a
    // failure in one leaves only this helper, not the calling test.
    static void Write(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray Read(const QString &path) {
        // This function returns a value, so it cannot use ASSERT. The marker text matches no
        // expected contents and makes the caller's comparison fail instead.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "<cannot read>";
        return file.readAll();
    }

    QTemporaryDir dir_;
};

TEST_F(ScoreFiles, SavesTheExactFormatOverALongerFile) {
    TGameScores table;
    Fill(table, {{"Ann", 80},
                 {"", 0},
                 {"Neg", -5},
                 {"Tab\tName", 28},
                 {"\xE9\xFF", 10},
                 {"Max", INT_MAX},
                 {"Min", INT_MIN}});
    const QString path = Path("Brikon.dat");
    // Longer than the new contents, so any old bytes left behind the last line would show.
    Write(path, QByteArray(500, 'x'));
    table.SaveToFile(path);
    EXPECT_EQ(Read(path), QByteArray("Max\t2147483647\r\n"
                                     "Ann\t80\r\n"
                                     "Tab\tName\t28\r\n"
                                     "\xE9\xFF\t10\r\n"
                                     "\t0\r\n"
                                     "Neg\t-5\r\n"
                                     "Min\t-2147483648\r\n"));

    // The name with a TAB splits there on the next load; everything else comes back unchanged.
    table.LoadFromFile(path);
    // The line "Tab", TAB, "Name", TAB, "28" loads as the name "Tab" with the score text "Name",
    // TAB, "28", which counts 0. The entry therefore drops from third place to behind the 10, yet
    // stays ahead of the empty name, whose line comes later in the file.
    EXPECT_EQ(Entries(table), (Table{{"Max", INT_MAX},
                                     {"Ann", 80},
                                     {"\xE9\xFF", 10},
                                     {"Tab", 0},
                                     {"", 0},
                                     {"Neg", -5},
                                     {"Min", INT_MIN}}));
}

TEST_F(ScoreFiles, EmptyTableWritesAnEmptyFileThatLoadsEmpty) {
    const QString path = Path("Brikon.dat");
    Write(path, "Ann\t5\r\n");
    TGameScores empty;
    empty.SaveToFile(path);
    // Both checks are needed: QFile gives size 0 for a missing file as well.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);

    TGameScores table;
    Fill(table, {{"old", 1}});
    table.LoadFromFile(path);
    EXPECT_EQ(table.Count(), 0);
}

// The file is read in pieces; a long file must read exactly as its bytes do.
TEST_F(ScoreFiles, LongFileReadsLikeItsBytes) {
    QByteArray text;
    // The products stay below 240 million, well within int, and the remainders are all below
    // 100003. The three line ends take turns, so each kind occurs throughout the file.
    for (int i = 0; i < 30000; ++i)
        text += "n" + QByteArray::number(i) + '\t' + QByteArray::number(i * 7919 % 100003) +
                (i % 3 == 0   ? "\r\n"
                 : i % 3 == 1 ? "\r"
                              : "\n");
    text += QByteArray(1, '\0') + "top\t999999\r\n"; // after the NUL: not read
    // Makes sure the text is long enough to test reading in pieces: at 64 KiB a piece it takes at
    // least four.
    ASSERT_GT(text.size(), 3 * 64 * 1024);
    const QString path = Path("Brikon.dat");
    Write(path, text);

    TGameScores fromFile, fromBytes;
    fromFile.LoadFromFile(path);
    fromBytes.LoadFromBytes(text);
    EXPECT_EQ(fromFile.Count(), 10);
    EXPECT_EQ(Entries(fromFile), Entries(fromBytes));
    // The comparison above would also hold if both ways read on past the NUL; this rules that out.
    EXPECT_LT(fromFile.GetItem(0).Score, 999999);
}

// A file of one huge line without any line end: only the start of the line is held while it is
// read, so its score (which needs the whole line) counts 0.
TEST_F(ScoreFiles, HugeLineIsHeldOnlyUpToTheBound) {
    const QString path = Path("Brikon.dat");
    // Read whole, the zeros and the last digit would make 7, so a score of 0 shows that the line
    // was cut.
    Write(path, "Ann\t" + QByteArray(16 * 1024 * 1024, '0') + "7");
    TGameScores table;
    table.LoadFromFile(path);
    EXPECT_EQ(Entries(table), (Table{{"Ann", 0}}));
}

TEST_F(ScoreFiles, FailedLoadThrowsAndLeavesTheTableEmpty) {
    struct Case {
        const char *what;
        // A function rather than a ready name, so each case sets up its file just before it is
        // loaded.
        std::function<QString()> prepare; // returns the name to load
        bool needsNonRoot;
    };
    // On Linux /proc/self/mem opens normally, but a read from its start fails because nothing is
    // mapped there. It stands for an error that comes only after a successful open.
    const Case cases[] = {
        {"missing file", [&] { return Path("none.dat"); }, false},
        {"directory",
         [&] {
             QDir(dir_.path()).mkdir("folder.dat");
             return Path("folder.dat");
         },
         false},
        {"file that opens but fails to read", [] { return QStringLiteral("/proc/self/mem"); },
         false},
        {"unreadable file",
         [&] {
             Write(Path("locked.dat"), "Ann\t5\r\n");
             QFile::setPermissions(Path("locked.dat"), QFileDevice::WriteOwner);
             return Path("locked.dat");
         },
         true},
    };
    for (const Case &c : cases) {
        QString name = c.prepare();
        // Tries the open itself instead of asking for the user, so any account that gets past the
        // permissions is left out.
        if (c.needsNonRoot && QFile(name).open(QIODevice::ReadOnly))
            continue; // root reads it anyway
        TGameScores table;
        // Gives the failed load something to clear; with an empty table the count of 0 would prove
        // nothing.
        Fill(table, {{"old", 1}});
        EXPECT_THROW(table.LoadFromFile(name), Exception) << c.what;
        EXPECT_EQ(table.Count(), 0) << c.what;
    }
}

// Starts each test with an old score file and a table that holds one entry more, so a save that
// got through, even in part, would change the file's bytes.
class FailedSave : public ScoreFiles {
  protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the check of the folder has to be
        // called from here.
        ScoreFiles::SetUp();
        Fill(table_, {{"Newcomer with a long name", 500}, {"Ann", 80}, {"Bob", 70}});
        Write(Path("Brikon.dat"), old_);
    }

    // The save must throw, leave the table as it was and the old file as it was.
    void ExpectFailure(const QString &target, const char *what) {
        const Table before = Entries(table_);
        EXPECT_THROW(table_.SaveToFile(target), Exception) << what;
        EXPECT_EQ(Entries(table_), before) << what;
        // Looks at the old score file whatever the target was, since a save aimed elsewhere must
        // not touch it either.
        EXPECT_EQ(Read(Path("Brikon.dat")), old_) << what;
    }

    TGameScores table_;
    const QByteArray old_ = "Ann\t80\r\nBob\t70\r\n";
};

TEST_F(FailedSave, DiskFullMidWriteKeepsTheOldFile) {
    const Table before = Entries(table_);
    bool thrown = false;
    {
        // The newcomer's line alone takes 31 bytes, so a limit of 8 stops the save inside the
        // first entry. The inner block ends the limit object's life before the results are
        // checked.
        FileSizeLimit limit(8);
        try {
            table_.SaveToFile(Path("Brikon.dat"));
        } catch (const Exception &) {
            thrown = true;
        }
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(Entries(table_), before);
    EXPECT_EQ(Read(Path("Brikon.dat")), old_);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"Brikon.dat"})
        << "no temporary file left behind";
}

TEST_F(FailedSave, ReadOnlyFolderKeepsTheOldFile) {
    // Without the write right no file can be created or renamed in the folder. Read and execute
    // stay, because ExpectFailure still has to open the old file.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Opening for writing creates the probe if the user can write here despite the permissions, as
    // root can.
    const bool stillWritable = QFile(Path("probe")).open(QIODevice::WriteOnly);
    if (!stillWritable)
        ExpectFailure(Path("Brikon.dat"), "read-only folder");
    QFile::remove(Path("probe"));
    // The rights must come back before the test ends, or the temporary folder could not be emptied
    // and removed.
    QFile::setPermissions(dir_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Comes last because GTEST_SKIP returns at once and would pass over the clean-up above.
    if (stillWritable)
        GTEST_SKIP() << "this user writes into read-only folders (root)";
}

TEST_F(FailedSave, TargetThatCannotBeAFileIsReported) {
    // The folder is given contents so that it cannot simply be replaced as an empty one might; the
    // check for "inside" below confirms that it survived.
    ASSERT_TRUE(QDir(dir_.path()).mkpath("folder.dat/inside"));
    ExpectFailure(Path("folder.dat"), "directory in the file's place");
    EXPECT_TRUE(QFileInfo(Path("folder.dat/inside")).isDir());
    // Brikon.dat is a regular file here, so no path can lead through it.
    ExpectFailure(Path("Brikon.dat/Brikon.dat"), "path inside a file");
}

} // namespace
