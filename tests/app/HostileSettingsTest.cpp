// Settings files built to trap the game: bindings that the window's description does not make,
// and sizes beyond the bounds. Each is a damaged file: deleted, the message, the program ends. The
// largest file within the bounds still opens.
#include "LargestSettingsFile.h"
#include "WindowFixture.h"

#include "app/window/stored/GameFormClasses.h"
#include "app/settings/StreamLimits.h"
#include "app/settings/ValueTag.h"
#include "app/settings/ValueWriter.h"

#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

QByteArray Handler(QByteArrayView path, const char *handler) {
    return Entry(path, TIdent{handler});
}

// A text of `length` characters as tag 12, past what the writer would write; of `c`, which may
// be a Latin-1 character that the writer writes as two bytes of UTF-8.
QByteArray LongText(QByteArrayView path, qsizetype length, char c = 'x') {
    TValueWriter out;
    out.WriteShortString(path);
    out.WriteByte(static_cast<std::uint8_t>(TValueTag::LString));
    out.WriteInt32(static_cast<std::int32_t>(length));
    out.WriteBytes(QByteArray(length, c));
    return out.Bytes();
}

// `from` replaced where it first stands.
QByteArray Replaced(QByteArray file, const QByteArray &from, const QByteArray &to) {
    const qsizetype at = file.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    return at < 0 ? file : file.replace(at, from.size(), to);
}

// The game control's object once more, named kt2, without the handler that only kt may hold.
QByteArray WithSecondGameControl(const QByteArray &file) {
    const qsizetype from = file.indexOf("\x0DTDravexBrikon\x02kt");
    const qsizetype to = file.indexOf("\x09TMainMenu");
    QByteArray copy = file.mid(from, to - from);
    copy = Replaced(copy, "\x02kt", "\x03kt2");
    copy = Replaced(copy, Handler("OnGameOver", "ktGameOver"), QByteArray());
    return QByteArray(file).insert(to, copy);
}

int ComponentsOf(const TGameForm &form) {
    const TComponentClasses classes = GameFormClasses();
    const QList<QObject *> children = form.findChildren<QObject *>();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [&](QObject *child) {
        return classes.Contains(child->metaObject()->className());
    }));
}

class HostileSettings : public WindowTest {
  protected:
    // The file of a first start closed at once, and its number of components.
    QByteArray FirstStartFile(int *components = nullptr) {
        form = Open();
        if (components != nullptr)
            *components = ComponentsOf(*form);
        EXPECT_TRUE(form->close());
        form.reset();
        return ReadFile(kRes);
    }

    void ExpectDamaged(const QByteArray &bytes) {
        log->messages.clear();
        WriteFile(kRes, bytes);
        form = Open();
        EXPECT_TRUE(form->Closed());
        EXPECT_EQ(log->messages, QStringList{QStringLiteral("Error. Please restart...")});
        EXPECT_FALSE(QFile::exists(kRes));
        form.reset();
        EXPECT_FALSE(QFile::exists(kRes)) << "nothing is written at the failed window's end";
    }
};

TEST_F(HostileSettings, AreDeletedAndTheProgramEnds) {
    int components = 0;
    const QByteArray good = FirstStartFile(&components);
    const QByteArray update = Handler("OnUpdate", "acPauseUpdate"); // acPause's comes first
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"acPause's update bound to Exit1Click",
         Replaced(good, update, Handler("OnUpdate", "Exit1Click"))},
        {"acPause's update bound to Top10Click",
         Replaced(good, update, Handler("OnUpdate", "Top10Click"))},
        {"acPause's update bound to About1Click",
         Replaced(good, update, Handler("OnUpdate", "About1Click"))},
        {"a command bound to another command's handler",
         Replaced(good, Handler("OnClick", "NewGame1Click"), Handler("OnClick", "Exit1Click"))},
        {"the window's create handler on its close",
         Replaced(good, Handler("OnClose", "FormClose"), Handler("OnClose", "FormCreate"))},
        {"a handler on an event the description leaves unbound",
         Replaced(good, Handler("OnGameOver", "ktGameOver"),
                  Handler("OnScore", "ktGameOver") + Handler("OnGameOver", "ktGameOver"))},
        {"a second game control", WithSecondGameControl(good)},
        {"a property given twice",
         Replaced(good, Entry("Speed", 500), Entry("Speed", 500) + Entry("Speed", 100))},
        {"a board beyond its range", Replaced(good, Entry("Width", 10), Entry("Width", 41))},
        {"blocks beyond their range",
         Replaced(good, Entry("BlockSize", 16), Entry("BlockSize", 33))},
        {"a client area beyond its range",
         Replaced(Replaced(good, Entry("AutoSize", true), Entry("AutoSize", false)),
                  Entry("ClientWidth", 230), Entry("ClientWidth", 4097))},
        {"a text one character over the bound",
         Replaced(good, Entry("txtScore", QStringLiteral("Score")),
                  LongText("txtScore", kMaxTextLength + 1))},
        {"one component over the bound",
         WithPlainItems(good, kMaxComponents - components + 1)},
        {"a window one byte over the bound when written back", LargestSettingsFile(1)},
        {"a file one byte over the bound", good + QByteArray(kMaxFileSize + 1 - good.size(), 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ExpectDamaged(c.bytes);
    }
}

TEST_F(HostileSettings, TheLargestFileWithinTheBoundsOpensAndIsWrittenBackReadable) {
    const QByteArray largest = LargestSettingsFile();
    ASSERT_LE(largest.size(), kMaxFileSize);
    WriteFile(kRes, largest);
    form = Open();
    ASSERT_FALSE(form->Closed());
    EXPECT_EQ(ComponentsOf(*form), kMaxComponents);
    EXPECT_EQ(form->kt->BlockSize(), 32);
    EXPECT_GT(form->kt->txtScore().size(), 2000) << "the room left goes to the texts";
    const QList<TMenuItem *> speeds = form->Speed1->Items();
    EXPECT_EQ(std::count_if(speeds.begin(), speeds.end(), [](TMenuItem *i) { return i->Checked(); }),
              1)
        << "marking a radio item clears the others";
    EXPECT_TRUE(form->N051->Checked()) << "the last one marked";
    Restart(); // the marks cleared on reading are not written back
    EXPECT_FALSE(form->Closed());
    EXPECT_EQ(ComponentsOf(*form), kMaxComponents);
}

// A file the game takes is one it writes back readable, whatever the player changes meanwhile:
// one that would come out over the bound is refused at once, not after a run whose settings the
// next start would then throw away.
TEST_F(HostileSettings, WhatTheGameTakesItWritesBackReadable) {
    QByteArray latin = FirstStartFile();
    const struct {
        const char *path;
        QString text;
    } texts[] = {{"txtScore", QStringLiteral("Score")},
                 {"txtStart", QStringLiteral("Press \"F2\" key to start")},
                 {"txtPaused", QStringLiteral("Paused")},
                 {"txtOver", QStringLiteral("Game Over!")},
                 {"txtNext", QStringLiteral("Next shape:")},
                 {"sndBlock", QStringLiteral("sndBlock.mp3")},
                 {"sndLine", QStringLiteral("sndLine.mp3")},
                 {"sndGameOver", QStringLiteral("sndOver.mp3")}};
    for (const auto &t : texts)
        latin = Replaced(latin, Entry(t.path, t.text), LongText(t.path, kMaxTextLength, '\xE9'));
    ASSERT_LT(latin.size(), kMaxFileSize);
    const struct {
        const char *what;
        QByteArray bytes;
        bool mustBeTaken; // else it may be refused at once
    } cases[] = {
        {"Latin-1 texts that come out twice as long", latin, false},
        {"the largest file the bounds let through", LargestSettingsFile(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        log->messages.clear();
        WriteFile(kRes, c.bytes);
        form = Open();
        if (form->Closed()) {
            EXPECT_FALSE(c.mustBeTaken);
            EXPECT_EQ(log->messages, QStringList{QStringLiteral("Error. Please restart...")});
            continue;
        }
        // What a run changes, each toward the longest it can be written.
        for (const char *path :
             {"Settings/Shapes with gradient", "Settings/Framed blocks",
              "Settings/Highlight shape path", "Settings/Play sounds", "Settings/Speed/1",
              "Settings/Block size/8", "Settings/Shapes color set/Fully random",
              "Settings/Background color set/Navy"})
            Click(QString::fromLatin1(path));
        QTest::keyClick(form.get(), Qt::Key_F2);
        form->kt->SetGameScore(-2000000000);
        form->kt->SetLinesDown(-2000000000);
        ASSERT_TRUE(form->close());
        EXPECT_LE(ReadFile(kRes).size(), kMaxFileSize);
        form = Open();
        EXPECT_FALSE(form->Closed()) << "the file the game wrote is read again";
        EXPECT_EQ(form->kt->BlockSize(), 8);
    }
}

// An update handler that opens a box runs an event loop, which becomes idle in its turn.
TEST_F(HostileSettings, TheIdleUpdateDoesNotRunInsideItself) {
    form = Open();
    int depth = 0, deepest = 0, updates = 0;
    bool boxShown = false;
    form->acPause->SetOnUpdate([&](QObject *) {
        ++updates;
        deepest = std::max(deepest, ++depth);
        if (!boxShown) {
            boxShown = true;
            QEventLoop box;
            QTimer::singleShot(30, &box, &QEventLoop::quit);
            box.exec();
        }
        --depth;
    });
    Idle();
    EXPECT_EQ(deepest, 1);
    const int before = updates;
    Idle();
    EXPECT_GT(updates, before) << "the updates go on once the box has closed";
}

} // namespace
