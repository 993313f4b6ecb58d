// A name from a file cannot turn the text it is shown in: a name of right-to-left letters, or one
// that starts with RIGHT-TO-LEFT OVERRIDE, must not make a score read backwards (100 as 001).
#include "app/replays/ReplayWatcher.h"
#include "app/scores/ListingText.h"
#include "replay/Replay.h"
#include "scores/GameScores.h"

#include <QByteArray>
#include <QLabel>
#include <QString>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The pair goes around a name: text between U+2068 and U+2069 takes its direction from its own
// first strong letter and leaves the order of what surrounds it alone. The closing mark also ends
// an embedding or override opened inside.
const QString kFsi = QStringLiteral("\u2068");
const QString kPdi = QStringLiteral("\u2069");

struct NameCase {
    const char *what;
    const char *name; // UTF-8
    // True when the listing must wrap the name. One right-to-left letter or mark anywhere is
    // enough, even after Latin letters; plain names must stay free of added marks.
    bool isolated;
};

const NameCase kNames[] = {
    {"plain", "Ann", false},
    {"latin letters", "Zoë Jiří", false},
    {"digits", "Bob 12", false},
    {"right-to-left override", "\u202EAnn", true},
    {"right-to-left embedding", "\u202BAnn", true},
    {"right-to-left isolate left open", "\u2067Ann", true},
    {"an isolate closed too early", "\u2069Ann", true},
    {"hebrew", "\u05D3\u05E0\u05D4", true},
    {"arabic after latin", "Ann \u0633\u0627\u0631\u0629", true},
    {"right-to-left mark", "Ann\u200F", true},
};

// The name's own marks are kept, so the override case becomes U+2068, U+202E, "Ann", U+2069.
QString Shown(const NameCase &c) {
    const QString name = QString::fromUtf8(c.name);
    return c.isolated ? kFsi + name + kPdi : name;
}

TEST(NameDirection, TheListingIsolatesEachNameThatCouldTurnIt) {
    for (const NameCase &c : kNames) {
        SCOPED_TRACE(c.what);
        TGameScores scores;
        // 100 ranks first and takes names[0]; "x" and "y" must not show, as the separate list
        // supplies the names. The second row proves that "Eve" stays unwrapped after a wrapped
        // name.
        scores.Add("x", 100);
        scores.Add("y", 7);
        const std::vector<QString> names = {QString::fromUtf8(c.name), QStringLiteral("Eve")};
        EXPECT_EQ(ListingText(scores, names), QStringLiteral("Top10 players:\r\n"
                                                             "\r\n\t1.\t") +
                                                  Shown(c) +
                                                  QStringLiteral("\t\t100\t"
                                                                 "\r\n\t2.\tEve\t\t7\t"));
    }
}

TEST(NameDirection, TheWatchersStatusIsolatesTheName) {
    const struct {
        const char *what;
        const char *name; // UTF-8
        QString shown;
    } cases[] = {
        {"plain", "Ann", QStringLiteral("Ann")},
        // Marks that turn text are written out there, so only letters are left to isolate.
        {"right-to-left override", "\u202EAnn", QStringLiteral("\\u{202e}Ann")},
        {"hebrew", "\u05D3\u05E0\u05D4", kFsi + QStringLiteral("\u05D3\u05E0\u05D4") + kPdi},
        {"arabic after latin", "Ann \u0633\u0627\u0631\u0629",
         kFsi + QStringLiteral("Ann \u0633\u0627\u0631\u0629") + kPdi},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TReplay replay;
        replay.Name = QByteArray(c.name);
        replay.Score = 100;
        // Two events suffice, as the label is read before the test advances the watcher; the 100
        // comes from the replay's Score.
        replay.Events = {{TPlayAction::Step}, {TPlayAction::Finish}};
        TReplayWatcher watcher(replay);
        const QString status = watcher.findChild<QLabel *>()->text();
        // Only the start is compared. For a wrapped name it includes U+2069 before the comma,
        // which keeps the score outside the isolate.
        EXPECT_TRUE(status.startsWith(c.shown + QStringLiteral(", 100 - ")))
            << status.toStdString();
    }
}

} // namespace
