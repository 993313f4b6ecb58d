// A name typed in any script shows back as typed everywhere the game shows it: the listing, the
// replay, its watcher and --verify, also when a game of another language reads the folder; the
// score file holds what the original writes for it under the language's code page.
#include "WindowFixture.h"

#include "app/scores/NameEntry.h"
#include "app/replays/ReplayWatcher.h"
#include "app/window/Translations.h"
#include "game/control/DravexBrikon.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayName.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>

namespace {

struct NameCase {
    const char *language; // as the translations name it; "en" for English
    const char *typed;    // UTF-8
    QByteArray stored;    // what Brikon.dat holds
    const char *exact;    // what shows: the typed name, cut to its 7 bytes
};

void PrintTo(const NameCase &c, std::ostream *out) { *out << c.language << ' ' << c.typed; }

class NameWindow : public WindowTest {
  protected:
    // A few steps of a game, ended by "Finish Game": score 0, which an empty table takes.
    void PlayAndFinish() {
        TDravexBrikon *kt = form->kt;
        kt->SetSpeed(60 * 60 * 1000);
        QTest::keyClick(form.get(), Qt::Key_F2);
        ASSERT_EQ(kt->State(), gsRunning);
        for (int n = 0; n < 5; ++n)
            kt->Step();
        Idle();
        ASSERT_TRUE(form->acEnd->Execute());
        ASSERT_EQ(kt->State(), gsOver);
    }
    // The name in the listing that `Top10` shows now, its first entry's.
    QString ListedName() {
        log->messages.clear();
        QTest::keyClick(form.get(), Qt::Key_F12);
        if (log->messages.isEmpty())
            return QStringLiteral("(no listing)");
        const QStringList columns = log->messages.last().split(QLatin1Char('\t'));
        return columns.size() > 2 ? columns[2] : QStringLiteral("(no entry)");
    }
    QString Verified(const QString &file) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(DRAVEX_PROGRAM), {QStringLiteral("--verify"), file});
        if (!program.waitForFinished(30000))
            return QStringLiteral("(no end)");
        return QString::fromUtf8(program.readAllStandardOutput());
    }
};

class NameScripts : public NameWindow, public testing::WithParamInterface<NameCase> {};

TEST_P(NameScripts, ShowsAsTypedEverywhereWhileTheScoreFileHoldsTheOriginalsBytes) {
    const NameCase &c = GetParam();
    const QString exact = QString::fromUtf8(c.exact);
    {
        const TTranslations translations{QLocale(QString::fromLatin1(c.language))};
        form = Open();
        log->answers = {QString::fromUtf8(c.typed)};
        log->watchChoice = 0;
        PlayAndFinish();
        EXPECT_EQ(ReadFile(kScores), c.stored + "\t0\r\n");
        ASSERT_EQ(log->listings.size(), 1u);
        EXPECT_EQ(log->listings[0][0].Mark, QCoreApplication::translate("TGameForm", "verified"));
        EXPECT_TRUE(log->messages.last().contains(QStringLiteral("\t1.\t") + exact + '\t'))
            << log->messages.last().toStdString();
        ASSERT_EQ(log->watched.size(), 1u);
        EXPECT_EQ(ReplayNameText(log->watched[0].Name), exact);
        TReplayWatcher watcher(log->watched[0]);
        EXPECT_TRUE(watcher.findChild<QLabel *>()->text().startsWith(exact));
        ASSERT_TRUE(form->close());
        form.reset();
    }
    const QStringList replays =
        QDir(kScores + ".replays").entryList({QStringLiteral("*.dbr")}, QDir::Files);
    ASSERT_EQ(replays.size(), 1);
    EXPECT_TRUE(Verified(kScores + ".replays/" + replays[0])
                    .startsWith(QStringLiteral("Name: ") + exact + '\n'));

    // Read by a game in another language: the same name, no '?'.
    const char *other = QByteArray(c.language) == "ja" ? "cs" : "ja";
    {
        const TTranslations translations{QLocale(QString::fromLatin1(other))};
        form = Open();
        EXPECT_EQ(ListedName(), exact) << "under " << other;
        ASSERT_TRUE(form->close());
        form.reset();
    }
    // Only Brikon.dat travels: its bytes as the original reads them in the same language.
    ASSERT_TRUE(QFile::remove(kScores + ".replays/names"));
    {
        const TTranslations translations{QLocale(QString::fromLatin1(c.language))};
        form = Open();
        EXPECT_EQ(ListedName(), exact);
        form.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NameScripts,
    testing::Values(NameCase{"cs", "Jiří", "Ji\xF8\xED", "Jiří"},
                    NameCase{"pl", "Łukasz", "\xA3ukasz", "Łukasz"},
                    NameCase{"tr", "Gülşen", "G\xFCl\xFE" "en", "Gülşen"},
                    NameCase{"ru", "Дмитрий Петров", "\xC4\xEC\xE8\xF2\xF0\xE8\xE9", "Дмитрий"},
                    NameCase{"uk", "Їжак", "\xAF\xE6\xE0\xEA", "Їжак"},
                    NameCase{"ja", "山田太郎", "\x8E\x52\x93\x63\x91\xBE", "山田太"},
                    NameCase{"zh_CN", "王小明", "\xCD\xF5\xD0\xA1\xC3\xF7", "王小明"},
                    NameCase{"de", "Jörg", "J\xF6rg", "Jörg"},
                    NameCase{"en", "Zoë", "Zo\xEB", "Zoë"}),
    [](const auto &info) { return std::string(info.param.language); });

// Replays kept before names were kept as typed hold the score file's bytes of the name: such a
// replay stays its entry's under any language.
TEST_F(NameWindow, AReplayHoldingTheScoreFilesBytesStaysItsEntrys) {
    log->answers = {QString::fromUtf8("Adèle")};
    form = Open();
    PlayAndFinish();
    ASSERT_TRUE(form->close());
    form.reset();
    const QString folder = kScores + ".replays/";
    const QStringList replays = QDir(folder).entryList({QStringLiteral("*.dbr")}, QDir::Files);
    ASSERT_EQ(replays.size(), 1);
    TReplayRead read = DecodeReplay(ReadFile(folder + replays[0]));
    ASSERT_TRUE(read.Replay);
    read.Replay->Name = "Ad\xE8le";
    WriteFile(folder + replays[0], EncodeReplay(*read.Replay));
    ASSERT_TRUE(QFile::remove(folder + "names"));

    const TTranslations translations{QLocale("cs")};
    form = Open();
    EXPECT_EQ(ListedName(), QString::fromUtf8("Adčle")); // the bytes in the Czech page
    ASSERT_FALSE(log->listings.empty());
    EXPECT_EQ(log->listings.back()[0].Mark, QCoreApplication::translate("TGameForm", "verified"));
    form.reset();
}

// The query proposes the language's own word only where the score file holds it whole.
TEST(NameEntry, EachLanguageStoresInItsCodePageAndProposesItsWordWhereItFits) {
    const struct {
        const char *language;
        const char *page;
        const char *proposed; // UTF-8
    } cases[] = {
        {"en", "windows-1252", "Player"},  {"cs", "windows-1250", "Hráč"},
        {"de", "windows-1252", "Spieler"}, {"es", "windows-1252", "Jugador"},
        {"fr", "windows-1252", "Joueur"},  {"it", "windows-1252", "Player"}, // "Giocatore": 9
        {"ja", "windows-31j", "Player"},   {"nl", "windows-1252", "Speler"},  // 10 bytes
        {"pl", "windows-1250", "Gracz"},   {"pt_BR", "windows-1252", "Jogador"},
        {"ru", "windows-1251", "Игрок"},   {"sv", "windows-1252", "Spelare"},
        {"tr", "windows-1254", "Oyuncu"},  {"uk", "windows-1251", "Гравець"},
        {"zh_CN", "windows-936", "玩家"},
    };
    for (const auto &c : cases) {
        const TTranslations translations{QLocale(QString::fromLatin1(c.language))};
        EXPECT_EQ(ShownCodePage().Name(), c.page) << c.language;
        EXPECT_EQ(ProposedName(), QString::fromUtf8(c.proposed)) << c.language;
    }
}

} // namespace
