// The game in every language: each translation complete and true to its source's placeholders
// and accelerators, menus whose accelerators never clash, a settings file that the language does
// not touch, and board texts that stay in their places.
#include "WindowFixture.h"

#include "app/menus/ShownCaptions.h"
#include "app/window/Translations.h"
#include "game/picture/BoardTexts.h"
#include "game/control/DravexBrikon.h"
#include "graphics/Font.h"
#include "graphics/FontFaces.h"
#include "graphics/PixelRatio.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <set>

namespace {

// Each code must have a translation file of that name. The suites below run once per entry, some
// with an empty string added in front that stands for English.
const QStringList kLanguages = {"cs", "de",    "es", "fr", "it", "ja", "nl",
                                "pl", "pt_BR", "ru", "sv", "tr", "uk", "zh_CN"};
// Stands between the variants of one translation, a convention of Qt's for texts of different
// lengths: "Nächste Form:", "Nächste:" and "Folgt:" are one translated text.
constexpr QChar kVariantSeparator(0x9C);

struct TMessage {
    QString context, source;
    bool unfinished = false;
};

// An element's text, with the bytes that lupdate writes as <byte value="xd"/>.
QString ReadText(QXmlStreamReader &xml) {
    QString text;
    // The reader stands on the element's start tag, so depth begins at 1 and the loop ends at the
    // matching end tag. A nested element raises the depth first, so its own end does not stop the
    // loop early. atEnd() also turns true on broken XML, which keeps the loop from running
    // forever.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            // The value is an "x" and hex digits: "xd" loses its x and reads as 13, the carriage
            // return. Without this the sources would lack it, and neither the lookup by source nor
            // the count of "\r\n" would fit.
            if (xml.name() == u"byte")
                text += QChar(
                    xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// One flat pass: a context's name stands before its messages, so the last name read holds for each
// message until the next one. Source and translation go to the message appended last, which relies
// on their standing inside a message element.
QList<TMessage> ReadTs(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<TMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = ReadText(xml);
        else if (xml.name() == u"message")
            messages.append({context, {}});
        else if (xml.name() == u"source")
            messages.last().source = ReadText(xml);
        else if (xml.name() == u"translation") {
            // A finished translation has no type attribute, so its mere presence decides.
            const auto type = xml.attributes().value(QStringLiteral("type"));
            messages.last().unfinished = !type.isEmpty(); // unfinished, vanished or obsolete
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString();
    return messages;
}

// Every text that the code marks for translation today, as lupdate finds it.
const QList<TMessage> &MarkedTexts() {
    // A static filled on the first call: lupdate runs once in the process, however many languages
    // ask for the list.
    static const QList<TMessage> marked = [] {
        QTemporaryDir dir;
        // A new file in a temporary folder, so that lupdate leaves the project's own .ts files as
        // they are.
        const QString ts = dir.filePath("all.ts");
        QStringList arguments = QString(DRAVEX_TRANSLATED_SOURCES).split(',');
        arguments << "-I" << DRAVEX_SOURCE_ROOT << "-locations"
                  << "none"
                  << "-silent"
                  << "-ts" << ts;
        QProcess lupdate;
        lupdate.start(DRAVEX_LUPDATE, arguments);
        EXPECT_TRUE(lupdate.waitForFinished(60000));
        EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        return ReadTs(ts);
    }();
    return marked;
}

// A multiset lets a translation reorder its placeholders but not drop or repeat one: "%1 of %2"
// and "%2: %1" both give {1, 2}, while "%1 %1" gives {1, 1}.
std::multiset<int> Placeholders(const QString &text) {
    std::multiset<int> found;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    for (const QRegularExpressionMatch &m : placeholder.globalMatch(text))
        found.insert(m.captured(1).toInt());
    return found;
}

// Single "&"s: a doubled one is a plain ampersand.
int Accelerators(const QString &text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == '&') {
            // The extra step passes over the second "&" of a pair, which would otherwise count as
            // an accelerator: "A&&B &C" gives 1.
            if (i + 1 < text.size() && text[i + 1] == '&')
                ++i;
            else
                ++count;
        }
    return count;
}

// gtest takes only letters, digits and underscores in a parameter's name and refuses an empty one,
// so the empty string of English needs a name of its own; "pt_BR" passes as it is.
std::string Name(const testing::TestParamInfo<QString> &info) {
    return info.param.isEmpty() ? std::string("en") : info.param.toStdString();
}

// ---- the translations themselves ----

TEST(Translations, EveryTsFileIsBuiltIntoTheProgram) {
    QStringList files;
    // "dravex-brikon_pt_BR.ts" loses its prefix and its last three characters and leaves "pt_BR".
    // The list comes sorted by name, and the comparison below also checks the order.
    for (const QString &ts : QDir(DRAVEX_TRANSLATIONS).entryList({"dravex-brikon_*.ts"}))
        files.append(ts.mid(QString("dravex-brikon_").size()).chopped(3));
    EXPECT_EQ(TTranslations::Available(), files);
    // Catches a language that is gone from the folder and the program alike, which the comparison
    // above would not notice.
    for (const QString &language : kLanguages)
        EXPECT_TRUE(files.contains(language)) << language.toStdString();
}

TEST(Translations, TheLocaleChoosesTheLanguageAndEnglishIsLeftWhereNoneFits) {
    const std::pair<const char *, const char *> cases[] = {
        {"de_DE", "de"},    {"de_AT", "de"}, {"fr_CA", "fr"}, {"pt_BR", "pt_BR"}, {"ja_JP", "ja"},
        {"zh_CN", "zh_CN"}, {"uk_UA", "uk"}, {"en_US", ""},   {"fi_FI", ""},      {"C", ""},
    };
    for (auto [locale, language] : cases) {
        // Language() names the translation chosen, not the locale: de_AT gives "de", and fi_FI,
        // for which there is none, gives the empty string of English.
        const TTranslations translations{QLocale(locale)};
        EXPECT_EQ(translations.Language(), language) << locale;
    }
    // Gone with the object: English again.
    EXPECT_EQ(ShownCaption("New Game"), "&New Game");
}

TEST(Translations, QtsOwnButtonsAndKeyNamesSpeakTheGamesLanguage) {
    // Swedish from the game's own translation of Qt's texts, as Debian has none.
    const struct {
        const char *language, *cancel, *space;
    } cases[] = {{"de", "Abbrechen", "Leertaste"}, {"sv", "Avbryt", "Blanksteg"}};
    for (const auto &c : cases) {
        const TTranslations translations{QLocale(c.language)};
        // Made after the translations, as the buttons take their texts when they are created.
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // Only the wording counts here, so an accelerator mark is taken out first.
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), c.cancel);
        EXPECT_EQ(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText), c.space);
    }
}

// The parameter is a code from kLanguages. English is not among them, having no translation to
// check.
class EveryLanguage : public testing::TestWithParam<QString> {};

// The .ts file tells whether an entry is finished, the .qm what the program will find. The lookups
// go through the list fresh from the code and not through the .ts, so a text that was marked but
// never taken into the .ts fails here.
TEST_P(EveryLanguage, EveryMarkedTextHasAFinishedTranslationTrueToItsSource) {
    const QString language = GetParam();
    const QList<TMessage> marked = MarkedTexts();
    ASSERT_FALSE(marked.isEmpty());
    const QList<TMessage> ts =
        ReadTs(QString(DRAVEX_TRANSLATIONS) + "/dravex-brikon_" + language + ".ts");
    // This covers entries whose text is gone from the code as well, so they have to leave the .ts
    // file too.
    for (const TMessage &m : ts)
        EXPECT_FALSE(m.unfinished) << m.source.toStdString();

    // Asked directly and not installed: a missing text then comes back empty, where tr() would
    // fall back to the English source and hide the gap.
    QTranslator qm;
    ASSERT_TRUE(qm.load(":/i18n/dravex-brikon_" + language + ".qm"));
    for (const TMessage &m : marked) {
        const QString translated =
            qm.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData());
        ASSERT_FALSE(translated.isEmpty())
            << m.context.toStdString() << ": " << m.source.toStdString();
        // Any variant may be the one shown, so each must carry all placeholders, accelerators and
        // line breaks by itself. A text without a separator splits into one variant, the whole
        // text.
        for (const QString &variant : translated.split(kVariantSeparator)) {
            EXPECT_FALSE(variant.trimmed().isEmpty()) << m.source.toStdString();
            EXPECT_EQ(Placeholders(variant), Placeholders(m.source))
                << m.source.toStdString() << " -> " << variant.toStdString();
            // Compares how many there are, not which letter: each language picks its own, and
            // MenusIn checks that they do not clash.
            EXPECT_EQ(Accelerators(variant), Accelerators(m.source))
                << m.source.toStdString() << " -> " << variant.toStdString();
            EXPECT_EQ(variant.count("\r\n"), m.source.count("\r\n")) << m.source.toStdString();
        }
    }
}

// Qt's own texts that the game shows: the buttons of its boxes and of the name query, the names
// of the keys its menus can show (a settings file may bind any of them) and the name field's menu.
constexpr std::pair<const char *, const char *> kQtTextsShown[] = {
    {"QPlatformTheme", "OK"}, {"QPlatformTheme", "Cancel"}, {"QShortcut", "Space"},
    {"QShortcut", "F%1"},     {"QShortcut", "Backspace"},   {"QShortcut", "Tab"},
    {"QShortcut", "Return"},  {"QShortcut", "Pause"},       {"QShortcut", "Esc"},
    {"QShortcut", "PgUp"},    {"QShortcut", "PgDown"},      {"QShortcut", "End"},
    {"QShortcut", "Home"},    {"QShortcut", "Left"},        {"QShortcut", "Up"},
    {"QShortcut", "Right"},   {"QShortcut", "Down"},        {"QShortcut", "Ins"},
    {"QShortcut", "Del"},     {"QShortcut", "Shift"},       {"QShortcut", "Ctrl"},
    {"QShortcut", "Alt"},     {"QLineEdit", "&Undo"},       {"QLineEdit", "&Redo"},
    {"QLineEdit", "Cu&t"},    {"QLineEdit", "&Copy"},       {"QLineEdit", "&Paste"},
    {"QLineEdit", "Delete"},  {"QLineEdit", "Select All"},
};

TEST_P(EveryLanguage, QtsOwnTextsThatTheGameShowsAreTranslated) {
    const TTranslations translations{QLocale(GetParam())};
    // Stops here if another language was chosen, as the lookups below would then tell nothing
    // about this one.
    ASSERT_EQ(translations.Language(), GetParam());
    for (auto [context, source] : kQtTextsShown)
        EXPECT_TRUE(translations.Translates(context, source)) << context << ": " << source;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::ValuesIn(kLanguages), Name);

// ---- the window in each language ----

class MenusIn : public WindowTest, public testing::WithParamInterface<QString> {};

// Every menu of the bar, the bar included, with the Qt actions it shows.
void ForEachMenu(QMenuBar *bar, const std::function<void(const QList<QAction *> &)> &visit) {
    visit(bar->actions());
    // A queue of items still to be looked at: an item with a submenu adds that menu's items at the
    // end, one without simply drops out. The walk therefore goes level by level and visits each
    // menu when the item that opens it is taken.
    QList<QAction *> open = bar->actions();
    while (!open.isEmpty()) {
        QAction *action = open.takeFirst();
        if (action->menu() != nullptr) {
            visit(action->menu()->actions());
            open += action->menu()->actions();
        }
    }
}

TEST_P(MenusIn, NoMenuHasTwoItemsWithOneAccelerator) {
    // Created before the window, so that the menus are built in this language.
    const TTranslations translations{QLocale(GetParam().isEmpty() ? "en" : GetParam())};
    form = Open();
    int menus = 0;
    ForEachMenu(form->menuBar(), [&menus](const QList<QAction *> &items) {
        ++menus;
        // One map for each menu, since the same letter may serve in two different menus.
        std::map<QKeySequence, QString> taken;
        for (QAction *item : items) {
            if (item->isSeparator())
                continue;
            // Gives Alt and the marked letter, so "&File" becomes Alt+F; a text without a single
            // "&" gives an empty sequence and cannot clash.
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (key.isEmpty())
                continue;
            // emplace leaves an entry that is already there untouched, so on a clash place still
            // holds the first item's text for the message.
            const auto [place, added] = taken.emplace(key, item->text());
            EXPECT_TRUE(added) << item->text().toStdString() << " and "
                               << place->second.toStdString() << " share "
                               << key.toString().toStdString();
        }
    });
    // Without this count, a walk that never got beyond the bar would pass as well.
    EXPECT_EQ(menus, 7); // the bar, File, Settings and its four submenus
    // form belongs to the fixture and would outlive the local translations; closing the window
    // here keeps its language in place for as long as it stands.
    form.reset();
}

// At blocks 16 and 24 the whole menu bar shows in every language: no menu is pushed into the
// bar's overflow button. At block 8 no language fits three menus in the bar: File shows, and
// what does not fit is reached through Qt's overflow button at the bar's right end.
TEST_P(MenusIn, EveryMenuShowsInTheBarOrItsOverflow) {
    const TTranslations translations{QLocale(GetParam().isEmpty() ? "en" : GetParam())};
    form = Open();
    const struct {
        TMenuItem *blockSize;
        bool whole;
    } cases[] = {{form->N241, true}, {form->N161, true}, {form->N81, false}};
    for (const auto &c : cases) {
        c.blockSize->Click();
        // Lets the events of the resize run before anything is measured.
        Idle();
        SCOPED_TRACE("block " + c.blockSize->Caption().toStdString());
        QMenuBar *bar = form->menuBar();
        // The bar's width serves below as the visible end, which holds only if the bar is as wide
        // as the window.
        ASSERT_EQ(bar->width(), form->width());
        bar->actionGeometry(bar->actions().first()); // lays the bar out
        // Qt keeps a place for a menu it could not fit, beyond the bar's visible end.
        const auto *overflow = bar->findChild<QToolButton *>("qt_menubar_ext_button");
        const bool overflowShown = overflow != nullptr && overflow->isVisible();
        // With the overflow button at x 180, an item whose last pixel is 179 still shows and one
        // that reaches 180 counts as hidden. Without the button the bar's own width is the limit.
        const int end = overflowShown ? overflow->geometry().left() : bar->width();
        QList<QAction *> hidden;
        for (QAction *item : bar->actions()) {
            const QRect place = bar->actionGeometry(item);
            if (place.isEmpty() || place.right() >= end)
                hidden.append(item);
        }
        EXPECT_FALSE(hidden.contains(bar->actions().first())) << "File";
        if (c.whole) {
            // gtest builds the message only on failure, when the list has a first item.
            EXPECT_TRUE(hidden.isEmpty()) << hidden.first()->text().toStdString();
        }
        // The button must show exactly when something is hidden, and its menu must hold those same
        // items in the same order: none lost, none offered twice.
        EXPECT_EQ(overflowShown, !hidden.isEmpty());
        if (overflowShown) {
            ASSERT_NE(overflow->menu(), nullptr);
            EXPECT_EQ(overflow->menu()->actions(), hidden);
        }
    }
    form.reset();
}

// English joins in front as the empty string, which Name turns into "en".
INSTANTIATE_TEST_SUITE_P(Languages, MenusIn, testing::ValuesIn(QStringList{""} + kLanguages), Name);

class SettingsFileIn : public WindowTest, public testing::WithParamInterface<QString> {};

// The first window, opened before any translation is installed, writes the reference. The second
// starts from the same state under the language and must write the same bytes, so a translated
// caption that leaked into the file would show.
TEST_P(SettingsFileIn, IsByteForByteTheOneWrittenUnderEnglish) {
    form = Open();
    ASSERT_TRUE(form->close());
    form.reset();
    const QByteArray english = ReadFile(kRes);
    ASSERT_FALSE(english.isEmpty());
    // Otherwise the second window would read the English file back, and equal bytes would prove
    // less.
    ASSERT_TRUE(QFile::remove(kRes));
    {
        const TTranslations translations{QLocale(GetParam())};
        form = Open();
        ASSERT_TRUE(form->close());
        form.reset();
    }
    EXPECT_EQ(ReadFile(kRes), english);
    // The byte before a text is its length: 0x0b is 11 for "Next shape:" and, below, 0x08 is 8 for
    // "New Game".
    ASSERT_TRUE(english.contains("\x0bNext shape:")) << "the control's texts as the original's";
    ASSERT_TRUE(english.contains("\x08New Game"));
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsFileIn, testing::Values("de", "ja", "ru", "zh_CN"),
                         Name);

class OriginalSettingsFile : public WindowTest {};

// Lets the window write a real file, swaps two of its texts, and opens the result under German:
// known texts must show translated, the swapped ones unchanged.
TEST_F(OriginalSettingsFile, ShowsTheOriginalsTextsTranslatedAndOthersAsTheyStand) {
    form = Open();
    ASSERT_TRUE(form->close());
    form.reset();
    QByteArray bytes = ReadFile(kRes);
    // Two texts the original does not have, of the same lengths as the ones they replace.
    ASSERT_TRUE(bytes.contains("\x04"
                               "Dark"));
    // The literals are split after "\x04" because D and a are hex digits and would be taken into
    // the escape. The new word has four letters too, so the length byte stays right and the file
    // still reads.
    bytes.replace("\x04"
                  "Dark",
                  "\x04"
                  "Dusk");
    ASSERT_TRUE(bytes.contains("\x06"
                               "Paused"));
    bytes.replace("\x06"
                  "Paused",
                  "\x06"
                  "Halted");
    WriteFile(kRes, bytes);

    const TTranslations translations{QLocale("de")};
    form = Open();
    ASSERT_FALSE(form->Closed());
    QStringList bar;
    for (QAction *action : form->menuBar()->actions())
        bar.append(action->text());
    EXPECT_EQ(bar, (QStringList{"&Datei", "&Einstellungen", "&Info"}));
    EXPECT_EQ(form->NewGame1->Caption(), "New Game") << "stored as the original's";
    EXPECT_NE(MenuAction("Datei/Neues Spiel"), nullptr);
    EXPECT_NE(MenuAction("Einstellungen/Pause"), nullptr) << "the bound action's caption";
    // "Dusk" has no translation and shows as stored, while its submenu and its neighbour "Heller"
    // are German: one unknown text does not hold back the rest.
    EXPECT_NE(MenuAction("Einstellungen/Farben der Formen/Dusk"), nullptr);
    EXPECT_NE(MenuAction("Einstellungen/Farben der Formen/Heller"), nullptr);
    // German writes the number with a comma.
    EXPECT_NE(MenuAction("Einstellungen/Geschwindigkeit/0,25"), nullptr);

    // The control keeps the English text; ShownBoardText translates it only for showing.
    EXPECT_EQ(form->kt->txtStart(), "Press \"F2\" key to start");
    EXPECT_TRUE(ShownBoardText(form->kt->txtStart()).startsWith("Zum Starten F2 drücken"));
    EXPECT_EQ(ShownBoardText(form->kt->txtPaused()), "Halted");
    // All variants come back in one string, in the translation's order.
    EXPECT_EQ(ShownBoardText(form->kt->txtNext()), QString("Nächste Form:") + kVariantSeparator +
                                                       "Nächste:" + kVariantSeparator + "Folgt:");
    form.reset();
}

TEST_F(OriginalSettingsFile, MessagesAndTheNameQueryAreTranslated) {
    const TTranslations translations{QLocale("de")};
    form = Open();
    form->Top10Click(nullptr);
    form->About1Click(nullptr);
    form->kt->NewGame();
    form->kt->SetGameScore(40);
    // No answer is queued in the log, so TFakeDialogs notes the query and returns as if the player
    // had cancelled.
    form->kt->GameOver();
    form.reset();
    ASSERT_EQ(log->messages.size(), 2);
    EXPECT_EQ(log->messages[0], "Die 10 besten Spieler:\r\n");
    EXPECT_TRUE(log->messages[1].startsWith("Dravex Brikon 3.1\r\nQuelltext"));
    ASSERT_EQ(log->queries.size(), 1);
    // TFakeDialogs joins caption, prompt and proposed name with "|", so one comparison covers all
    // three.
    EXPECT_EQ(log->queries[0], "Spiel vorbei!|Dein Name (bis zu 7 Zeichen):|Spieler");
}

// ---- the board's texts in their places ----

struct TBoardCase {
    int blockSize;
    qreal ratio;
};

// A text as the board writes it and the place it must keep inside, clear of every edge.
struct TShownText {
    TPlacedText placed;
    QRect place;
};

// Every text the board writes at one block size and ratio: over the board, the score line and
// the paused message (the separator shows then); across the picture, the other messages; in the
// panel, above the next shape, its label.
std::map<std::string, TShownText> ShownTexts(TDravexBrikon &kt, TBoardCase c) {
    const QFont font = BoardTextFont(*kt.Font(), c.ratio);
    const QSize picture = DeviceSize(kt.SizeRule(), c.ratio);
    // Width() counts blocks, so it is multiplied by a block's size in device pixels. All measures
    // in this function are device pixels, as the texts are placed in the picture and not in the
    // window.
    const int board = kt.Width() * DeviceBlockSize(c.blockSize, c.ratio);
    const TBoardTextPlaces places(font, picture.width(), picture.height(), board, c.ratio);
    const QRect whole(QPoint(0, 0), picture);
    const QRect overBoard(0, 0, board, picture.height());
    // The panel begins after the separator line, which is drawn to the right of the board.
    const int panelLeft = board + DeviceLineWidth(c.ratio);
    // The label has only the top strip of the panel, up to the next shape; the strip grows with
    // the ratio.
    const QRect panelLabel(panelLeft, 0, picture.width() - panelLeft, DevicePixels(18, c.ratio));
    // Scores 0 and 99999 try the score line with one digit and with five.
    return {
        {"score 0", {places.ScoreLine(kt.txtScore(), 0), overBoard}},
        {"score 99999", {places.ScoreLine(kt.txtScore(), 99999), overBoard}},
        {"start", {places.Message(kt.txtStart()), whole}},
        {"paused", {places.MessageOverBoard(kt.txtPaused()), overBoard}},
        {"over", {places.Message(kt.txtOver()), whole}},
        {"next", {places.NextLabel(kt.txtNext()), panelLabel}},
    };
}

// Where the text's ink falls, in the picture's pixels.
QRect Ink(const TPlacedText &placed, const QFont &font) {
    // tightBoundingRect measures from the baseline, so its top is negative, while TopLeft is the
    // top of the line. Adding the ascent joins the two: with an ascent of 11, ink that starts at
    // -8 lies 3 pixels below TopLeft.
    const QFontMetrics metrics(font);
    return metrics.tightBoundingRect(placed.Text)
        .translated(placed.TopLeft + QPoint(0, metrics.ascent()));
}

class BoardTextsIn : public testing::TestWithParam<QString> {
  protected:
    // Runs once, before the suite's first test, so that the fonts measured there can come from the
    // registered faces.
    static void SetUpTestSuite() { RegisterFontFaces(); }
};

TEST_P(BoardTextsIn, EveryTextKeepsClearOfTheEdgesOfItsPlace) {
    QWidget window;
    auto *kt = new TDravexBrikon(&window);
    kt->Font()->SetName("Tahoma"); // as the window describes it
    kt->Font()->SetHeight(-11);
    const TTranslations translations{QLocale(GetParam().isEmpty() ? "en" : GetParam())};
    ASSERT_EQ(translations.Language(), GetParam());
    for (TBoardCase c : {TBoardCase{8, 1}, {16, 1}, {24, 1}, {8, 2}, {16, 2}, {24, 2}}) {
        // ShownTexts takes the picture's size from the control but the board's width from the
        // case, so both must have the same block size.
        kt->SetBlockSize(c.blockSize);
        const QFont font = BoardTextFont(*kt->Font(), c.ratio);
        const int clearance = DevicePixels(1, c.ratio); // a clear pixel between ink and edge
        for (const auto &[what, shown] : ShownTexts(*kt, c)) {
            const QRect ink = Ink(shown.placed, font);
            // Left, right and bottom give up the clearance, while ink may reach the top row: with
            // a clearance of 2, a place at x 0..99 leaves 2..97.
            const QRect clear = shown.place.adjusted(clearance, 0, -clearance, -clearance);
            // The test for empty ink makes a text that draws nothing fail too.
            EXPECT_TRUE(!ink.isEmpty() && clear.contains(ink))
                << what << " at block " << c.blockSize << ", ratio " << c.ratio << ": \""
                << shown.placed.Text.toStdString() << "\" inks x " << ink.left() << ".."
                << ink.right() << ", y " << ink.top() << ".." << ink.bottom() << "; its place x "
                << shown.place.left() << ".." << shown.place.right() << ", y " << shown.place.top()
                << ".." << shown.place.bottom() << ", " << clearance << " clear";
        }
    }
}

// Japanese and Chinese are written with real glyphs, not empty boxes, from a face of the
// language's own writing, in the weight of the board's face: a bold stand-in beside regular
// digits reads as a mistake.
TEST_P(BoardTextsIn, EveryCharacterHasAGlyphInTheBoardsWeight) {
    QWidget window;
    auto *kt = new TDravexBrikon(&window);
    kt->Font()->SetName("Tahoma");
    kt->Font()->SetHeight(-11);
    const TTranslations translations{QLocale(GetParam())};
    // Empty for a language without a fallback face of its own; the check of the family below is
    // then skipped.
    const QStringList faces = TTranslations::FallbackFaces(GetParam());
    for (const auto style : {TFont::TFontStyles(), TFont::TFontStyles(TFont::fsBold)}) {
        kt->Font()->SetStyle(style);
        const QFont font = BoardTextFont(*kt->Font(), 1);
        for (const auto &[what, shown] : ShownTexts(*kt, {16, 1})) {
            // A layout shows which faces Qt really uses: glyphRuns() splits the text wherever the
            // face changes, so Japanese beside digits gives several runs. It has nothing to return
            // until a line has been laid out.
            QTextLayout layout(shown.placed.Text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun &run : layout.glyphRuns()) {
                const std::string where = what + ": " + shown.placed.Text.toStdString() + " in " +
                                          run.rawFont().familyName().toStdString() + " " +
                                          run.rawFont().styleName().toStdString();
                // Glyph 0 is the box a font draws for a character it lacks.
                for (quint32 glyph : run.glyphIndexes())
                    EXPECT_NE(glyph, 0u) << where;
                // Runs in the board's own face need no check; the others must come from the first
                // face listed for the language, not from one the system happened to pick.
                if (run.rawFont().familyName() != "Tahoma" && !faces.isEmpty()) {
                    EXPECT_EQ(run.rawFont().familyName(), faces.first()) << where;
                }
                // Compares bold against not bold rather than exact weights, since a fallback face
                // may have other steps than the board's.
                EXPECT_EQ(run.rawFont().weight() >= QFont::DemiBold, font.bold()) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardTextsIn, testing::ValuesIn(QStringList{""} + kLanguages),
                         Name);

} // namespace
