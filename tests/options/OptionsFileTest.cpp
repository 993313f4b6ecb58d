// The options file: what is written is read back whole; any bytes give options the game can
// use, keeping every line that could be read; a name that is no regular file is refused.

#include "options/OptionsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Every command keeps a key it needs, and no key or button gives two commands.
void ExpectUsable(const TKeyBindings &bindings) {
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const auto command = static_cast<TCommand>(i);
        const TBinding &binding = bindings.Of(command);
        // Not every command needs a key; Finish, for one, may be left without.
        if (NeedsKey(command)) {
            EXPECT_TRUE(binding.HasKey()) << kCommandNames[i];
        }
        // A key of 0 marks an empty slot and is skipped, since several commands may have one.
        for (TKey key : binding.Keys) {
            if (key != 0) {
                // Looking the key up must lead back to its owner. If two commands shared a key,
                // the lookup could name only one of them and the check would fail for the other.
                EXPECT_EQ(bindings.CommandOfKey(key), command) << kCommandNames[i];
            }
        }
        if (binding.PadButton != kNoButton) {
            EXPECT_EQ(bindings.CommandOfButton(binding.PadButton), command) << kCommandNames[i];
        }
    }
}

// Differs from the defaults in each kind of setting, so a value lost in writing or reading cannot
// pass for a default. The bindings take in modifiers, a key in the second slot only, a missing
// button, and the comma and plus keys, whose signs could be mistaken for punctuation in the file.
TOptions EverythingChanged() {
    TOptions options;
    options.Bindings.Of(TCommand::MoveLeft) = {{Qt::Key_A, Qt::Key_Left}, 2};
    options.Bindings.Of(TCommand::Turn) = {{(Qt::CTRL | Qt::Key_Up).toCombined(), 0}, 3};
    options.Bindings.Of(TCommand::Finish) = {{Qt::Key_Comma, Qt::Key_Plus}, 9};
    options.Bindings.Of(TCommand::Exit) = {{0, (Qt::ALT | Qt::Key_F4).toCombined()}, kNoButton};
    options.Repeat = {true, 180, 45};
    options.LandingShadow = true;
    options.ShapeMarks = true;
    return options;
}

TEST(OptionsFile, WhatIsWrittenIsReadBackWhole) {
    for (const TOptions &options : {TOptions{}, EverythingChanged()}) {
        // Goes through text in memory; the tests on disk come further down.
        const TOptionsRead read = ParseOptions(FormatOptions(options));
        EXPECT_EQ(read.Problem, QString());
        EXPECT_TRUE(read.Options == options) << FormatOptions(read.Options).toStdString();
    }
}

struct THostileCase {
    const char *name;
    QByteArray bytes;
    // Whether a complaint is expected. A file can be odd and still give none, such as one with
    // CRLF ends or only blank lines.
    bool problem;
    // What must have been kept from the lines that could be read.
    void (*kept)(const TOptions &);
};

// A bad line costs only itself, but a file over the size limit is dropped whole: its good
// shape-marks line is not kept. A file of exactly kMaxOptionsFileSize bytes is still read. The
// case with NUL bytes gives its length, 24, because a plain literal would end at the first NUL.
const THostileCase kHostile[] = {
    {"empty", "", false, [](const TOptions &o) { EXPECT_TRUE(o == TOptions{}); }},
    {"comments, blanks and CRLF", "# mine\r\n\r\n  landing-shadow = on \r\n", false,
     [](const TOptions &o) { EXPECT_TRUE(o.LandingShadow); }},
    {"a line of nonsense among good ones", "shape-marks = on\n\x01\xff=\xfe\nrepeat = game\n", true,
     [](const TOptions &o) {
         // The good lines stand on both sides of the bad one, so reading must go on after it.
         EXPECT_TRUE(o.ShapeMarks);
         EXPECT_TRUE(o.Repeat.Own);
     }},
    {"values out of range or of the wrong kind",
     "repeat.delay = 9999999999\nrepeat.rate = 0\nlanding-shadow = yes\nleft.pad = z\n"
     "turn = Ctrl+Up, Ctrl+Down\nright = NoSuchKey\n",
     true, [](const TOptions &o) { EXPECT_TRUE(o == TOptions{}); }},
    {"NUL bytes and no final newline", QByteArray("shape-marks = on\n\0\0\0 = \0", 24), true,
     [](const TOptions &o) { EXPECT_TRUE(o.ShapeMarks); }},
    {"a line far too long", "shape-marks = on\n" + QByteArray(10000, 'x') + "\n", true,
     [](const TOptions &o) { EXPECT_TRUE(o.ShapeMarks); }},
    {"a file far too large", "shape-marks = on\n" + QByteArray(200000, '\n'), true,
     [](const TOptions &o) { EXPECT_TRUE(o == TOptions{}); }},
    {"millions of short lines", QByteArray(kMaxOptionsFileSize, '\n'), false,
     [](const TOptions &o) { EXPECT_TRUE(o == TOptions{}); }},
    {"one key for two commands: the later loses it", "turn = Left\nleft.2 = A\n", true,
     [](const TOptions &o) {
         // Left was already the key of MoveLeft, the earlier command, so it stays there and Turn's
         // claim fails. That leaves Turn with no key, and it gets Up back.
         EXPECT_EQ(o.Bindings.CommandOfKey(Qt::Key_Left), TCommand::MoveLeft);
         EXPECT_EQ(o.Bindings.CommandOfKey(Qt::Key_A), TCommand::MoveLeft);
         EXPECT_EQ(o.Bindings.Of(TCommand::Turn).Keys[0], Qt::Key_Up); // keyless: its own back
     }},
    {"one button for two commands", "turn.pad = dpleft\n", true,
     [](const TOptions &o) { EXPECT_EQ(o.Bindings.Of(TCommand::Turn).PadButton, kNoButton); }},
    {"a command left without keys", "exit = none\nexit.2 = none\n", true,
     [](const TOptions &o) { EXPECT_EQ(o.Bindings.Of(TCommand::Exit).Keys[0], Qt::Key_F10); }},
    {"its original key taken meanwhile", "new-game = F10\nexit = none\n", true,
     [](const TOptions &o) { EXPECT_TRUE(o.Bindings == TKeyBindings::Original()); }},
    {"Finish Game may have no key", "finish = none\n", false,
     [](const TOptions &o) { EXPECT_FALSE(o.Bindings.Of(TCommand::Finish).HasKey()); }},
};

TEST(OptionsFile, AnyBytesGiveUsableOptionsAndKeepWhatCouldBeRead) {
    for (const THostileCase &c : kHostile) {
        SCOPED_TRACE(c.name);
        const TOptionsRead read = ParseOptions(c.bytes);
        EXPECT_EQ(!read.Problem.isEmpty(), c.problem) << read.Problem.toStdString();
        // The problem stays on one line even when the bytes it complains of hold many.
        EXPECT_FALSE(read.Problem.contains('\n'));
        // Holds for every case, whatever the bytes were; the case's own check then looks at what
        // survived.
        ExpectUsable(read.Options.Bindings);
        c.kept(read.Options);
    }
}

// Each test gets a new temporary folder, removed with all its files when the test ends.
class OptionsFileOnDisk : public ::testing::Test {
  protected:
    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(OptionsFileOnDisk, SavedIntoAFolderMadeForItAndReadBack) {
    // Neither folder on the way exists yet, so the save has to make both.
    const QString file = Path("config/dravex-brikon/options");
    EXPECT_EQ(ReadOptionsFile(file).Problem, QString()); // missing: the defaults, quietly
    SaveOptionsFile(file, EverythingChanged());
    const TOptionsRead read = ReadOptionsFile(file);
    EXPECT_EQ(read.Problem, QString());
    EXPECT_TRUE(read.Options == EverythingChanged());
}

// A save changes only the settings' lines: the player's comments, the spelling of lines that
// still hold and the lines of a newer version stay where they were.
TEST_F(OptionsFileOnDisk, ASaveKeepsEveryLineItDidNotChange) {
    // The only setting that differs from the defaults, so a save over a file of defaults has just
    // one line to change.
    TOptions shadow;
    shadow.LandingShadow = true;
    QByteArray original = FormatOptions(TOptions{});
    original.insert(0, "# my keys\n");
    QByteArray withShadow = original;
    withShadow.replace("landing-shadow = off\n", "landing-shadow = on\n");
    struct Case {
        const char *name;
        QByteArray old;
        QByteArray start; // the new file begins so
        bool whole;       // and holds nothing more
    };
    // In the second case shape-marks=off still holds and keeps its spelling without spaces, while
    // the landing-shadow line changes and is written in the usual form, with the line end it
    // lacked. Settings the file did not name follow, so only its start is compared. One byte over
    // the size limit is enough for the old content to be given up.
    const Case cases[] = {
        {"comments and a newer version's lines", original + "ghost-piece = on\n# end\n",
         withShadow + "ghost-piece = on\n# end\n", true},
        {"settings the file did not name are added",
         "# only this\nshape-marks=off\nlanding-shadow=off",
         "# only this\nshape-marks=off\nlanding-shadow = on\n", false},
        {"CRLF lines", "# mine\r\nlanding-shadow = off\r\n\r\n",
         "# mine\r\nlanding-shadow = on\r\n\r\n", false},
        {"a line too long to read stays unread", "# x\n" + QByteArray(300, 'y') + "\n",
         "# x\n" + QByteArray(300, 'y') + "\n", false},
        {"a file too large to read is written anew", QByteArray(kMaxOptionsFileSize + 1, '\n'),
         FormatOptions(shadow), true},
    };
    const QString file = Path("options");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope closes the file, so its bytes are on disk before the save reads
            // them.
            QFile old(file);
            // Opening for writing empties the file, so nothing is left of the case before.
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            ASSERT_EQ(old.write(c.old), c.old.size());
        }
        SaveOptionsFile(file, shadow);
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        EXPECT_TRUE(bytes.startsWith(c.start)) << bytes.toStdString();
        if (c.whole) {
            EXPECT_EQ(bytes, c.start);
        }
        // Only the options are compared: a line kept though it cannot be read may still be
        // reported as a problem.
        EXPECT_TRUE(ReadOptionsFile(file).Options == shadow) << bytes.toStdString();
    }
}

TEST_F(OptionsFileOnDisk, WhatIsNoRegularFileIsNeitherReadNorReplaced) {
    const QString folder = Path("folder");
    const QString fifo = Path("fifo");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Nobody ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &name : {folder, fifo}) {
        SCOPED_TRACE(name.toStdString());
        const TOptionsRead read = ReadOptionsFile(name); // returns at once, even for the pipe
        EXPECT_FALSE(read.Problem.isEmpty());
        EXPECT_TRUE(read.Options == TOptions{});
        // The save must fail loudly here; putting a new file in place of the name would destroy
        // the pipe.
        EXPECT_ANY_THROW(SaveOptionsFile(name, TOptions{}));
    }
}

} // namespace
