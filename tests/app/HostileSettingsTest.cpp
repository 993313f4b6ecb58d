// Settings files built to trap the game: bindings that the window's description does not make,
// and sizes beyond the bounds. Each is a damaged file: deleted, the message, the program ends. The
// largest file within the bounds still opens.
#include "LargestSettingsFile.h"
#include "WindowFixture.h"

#include "app/GameFormClasses.h"
#include "app/settings/StreamLimits.h"
#include "app/settings/ValueTag.h"
#include "app/settings/ValueWriter.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

QByteArray Handler(QByteArrayView path, const char *handler) {
    return Entry(path, TIdent{handler});
}

// A text of `length` characters as tag 12, past what the writer would write.
QByteArray LongText(QByteArrayView path, qsizetype length) {
    TValueWriter out;
    out.WriteShortString(path);
    out.WriteByte(static_cast<std::uint8_t>(TValueTag::LString));
    out.WriteInt32(static_cast<std::int32_t>(length));
    out.WriteBytes(QByteArray(length, 'x'));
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
    const QByteArray largest = LargestSettingsFile();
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
        {"one byte over the bound", largest + '\0'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ExpectDamaged(c.bytes);
    }
}

TEST_F(HostileSettings, TheLargestFileWithinTheBoundsOpensAndIsWrittenBackReadable) {
    const QByteArray largest = LargestSettingsFile();
    ASSERT_EQ(largest.size(), kMaxFileSize);
    WriteFile(kRes, largest);
    form = Open();
    ASSERT_FALSE(form->Closed());
    EXPECT_EQ(ComponentsOf(*form), kMaxComponents);
    EXPECT_EQ(form->kt->BlockSize(), 32);
    EXPECT_EQ(form->kt->txtScore().size(), kMaxTextLength);
    const QList<TMenuItem *> speeds = form->Speed1->Items();
    EXPECT_EQ(std::count_if(speeds.begin(), speeds.end(), [](TMenuItem *i) { return i->Checked(); }),
              1)
        << "marking a radio item clears the others";
    EXPECT_TRUE(form->N051->Checked()) << "the last one marked";
    Restart(); // the marks cleared on reading are not written back
    EXPECT_FALSE(form->Closed());
    EXPECT_EQ(ComponentsOf(*form), kMaxComponents);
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
