// Replays that must not be trusted: each is refused when read, or played back and marked
// unverified, with a message that says why.
#include "ReplaySupport.h"

#include "replay/ReplayCheck.h"
#include "replay/ReplayFormat.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The file with its checksum made right again, as a forger would.
QByteArray Resealed(QByteArray bytes) {
    // The last four bytes of a replay are its checksum, so they come off before the new one is
    // computed over the rest.
    bytes.chop(4);
    const std::uint32_t crc = ReplayChecksum(bytes);
    // Least significant byte first: 0x11223344 is appended as 44 33 22 11.
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>(crc >> (8 * i)));
    return bytes;
}

// `make` gets a good replay and returns the bytes of the damaged file. `error` is looked for in
// the reader's message when `readable` is false, and in the verdict of the playback when it is
// true.
struct DamageCase {
    const char *name;
    std::function<QByteArray(const TReplay &)> make;
    bool readable;      // read, then played back
    const char *error;  // what the message says
};

class DamagedReplay : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedReplay, IsRefusedOrUnverifiedWithItsMessage) {
    const DamageCase &c = GetParam();
    const TReplay good = PlayedGame(11);
    // The undamaged game has to verify first, so that a refusal further down can come only from
    // the damage.
    ASSERT_TRUE(VerifyReplay(good).Verified()) << VerifyReplay(good).Error.toStdString();
    const TReplayRead read = DecodeReplay(c.make(good));
    if (!c.readable) {
        ASSERT_FALSE(read.Replay);
        EXPECT_TRUE(read.Error.contains(QString::fromLatin1(c.error))) << read.Error.toStdString();
        return;
    }
    // ASSERT, not EXPECT: the replay is dereferenced on the next line.
    ASSERT_TRUE(read.Replay) << read.Error.toStdString();
    const TReplayVerdict verdict = VerifyReplay(*read.Replay);
    EXPECT_FALSE(verdict.Verified());
    EXPECT_TRUE(verdict.Error.contains(QString::fromLatin1(c.error)))
        << verdict.Error.toStdString();
}

// Takes its replay by value, so the good one stays as it was. Encoding the changed copy gives it a
// matching checksum, which lets the damage get past that check to the one under test.
TReplay With(TReplay replay, const std::function<void(TReplay &)> &change) {
    change(replay);
    return replay;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedReplay,
    testing::Values(
        DamageCase{"CutShort", [](const TReplay &r) { return EncodeReplay(r).chopped(9); },
                   false, "checksum"},
        DamageCase{"CutInsideItsHeader",
                   [](const TReplay &r) { return Resealed(EncodeReplay(r).first(20) + "1234"); },
                   false, "cut short"},
        DamageCase{"OneBitFlipped",
                   [](const TReplay &r) {
                       QByteArray b = EncodeReplay(r);
                       // Flips one bit of the middle byte, as 0x10 to 0x14. The file is not
                       // resealed, so the checksum has to notice.
                       b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 4);
                       return b;
                   },
                   false, "checksum"},
        DamageCase{"NewerVersion",
                   [](const TReplay &r) {
                       QByteArray b = EncodeReplay(r);
                       // The checksum no longer matches either, yet the message must name the
                       // version: the reader has to look at the version before the checksum.
                       b[4] = 2;
                       return b;
                   },
                   false, "newer version"},
        DamageCase{"NotAReplay", [](const TReplay &) { return QByteArray("Player\t120\r\n"); },
                   false, "does not begin"},
        DamageCase{"UnknownEvent",
                   [](const TReplay &r) {
                       QByteArray b = EncodeReplay(r);
                       // Goes in just before the four checksum bytes, that is, after the last
                       // event. Without resealing, the checksum would be reported and the event
                       // never looked at.
                       b.insert(b.size() - 4, '\xF0');
                       return Resealed(b);
                   },
                   false, "unknown event"},
        DamageCase{"FirstCodePastTheShapeMarks",
                   [](const TReplay &r) {
                       QByteArray b = EncodeReplay(r);
                       // 0x91 and 0x92 code the two drawing aids, so 0x93 is the first code after
                       // them. It must be refused even though the 02 that follows is what an aid
                       // carries for on.
                       b.insert(b.size() - 4, QByteArray("\x93\x02", 2));
                       return Resealed(b);
                   },
                   false, "unknown event"},
        DamageCase{"DrawingAidNeitherOnNorOff",
                   [](const TReplay &r) {
                       return EncodeReplay(With(r, [](TReplay &x) {
                           // An aid is 0 or 1, so 2 is the nearest value outside. The encoder
                           // writes it as given, and it is the reader that must refuse it.
                           x.Events.insert(x.Events.begin(),
                                           {TPlayAction::Setting, TPlaySetting::ShapeMarks, 2});
                       }));
                   },
                   false, "out of its range"},
        DamageCase{"StepsPastTheBound",
                   [](const TReplay &r) {
                       return EncodeReplay(With(r, [](TReplay &x) {
                           // One event more than the bound, the smallest count that must fail.
                           x.Events.assign(ReplayLimits::kMaxSteps + 1, TPlayEvent{});
                       }));
                   },
                   false, "more than the"},
        DamageCase{"LargerThanTheBound",
                   [](const TReplay &r) {
                       // The padding alone is as long as the bound, so any replay before it takes
                       // the file over. It is not resealed: the size must be reported, not the
                       // checksum.
                       return EncodeReplay(r) + QByteArray(ReplayLimits::kMaxBytes, '\x80');
                   },
                   false, "larger than"},
        DamageCase{"SettingOutOfRange",
                   [](const TReplay &r) {
                       return EncodeReplay(With(r, [](TReplay &x) {
                           x.Events.insert(x.Events.begin(),
                                           {TPlayAction::Setting, TPlaySetting::FigColorSet, 9});
                       }));
                   },
                   false, "out of its range"},
        DamageCase{"EventTheControlNeverActsOn",
                   [](const TReplay &r) {
                       // From this case on the files decode without error, so only playing them by
                       // the rules can show what is wrong.
                       return EncodeReplay(With(r, [](TReplay &x) {
                           // A move while paused: the control passes such keys on.
                           x.Events.insert(x.Events.begin(), {{TPlayAction::Pause},
                                                              {TPlayAction::Left}});
                       }));
                   },
                   true, "would not have taken"},
        DamageCase{"EventAfterTheEnd",
                   [](const TReplay &r) {
                       // The good game verified, so its last event ended it, and one more Step
                       // comes too late.
                       return EncodeReplay(
                           With(r, [](TReplay &x) { x.Events.push_back({TPlayAction::Step}); }));
                   },
                   true, "after the game's end"},
        DamageCase{"GameThatNeverEnds",
                   [](const TReplay &r) {
                       return EncodeReplay(With(r, [](TReplay &x) {
                           // Keeps the first half of the events, 50 of 101, and so loses the one
                           // that ended the game.
                           x.Events.resize(x.Events.size() / 2);
                       }));
                   },
                   true, "does not end"},
        DamageCase{"ScoreThatDoesNotMatch",
                   [](const TReplay &r) {
                       // The events stay the same, so playback reaches the old score, ten below
                       // the one the file claims.
                       return EncodeReplay(With(r, [](TReplay &x) { x.Score += 10; }));
                   },
                   true, "not the"}),
    [](const auto &info) { return std::string(info.param.name); });

// Same seed, same shapes: the sequence is the project's own, so these values hold on any
// machine and build. Changing them breaks every replay kept so far.
TEST(ReplayGenerator, KeepsItsSequence) {
    // Each draw moves the generator on, so the order of the calls is part of what is checked: the
    // first 7 gives 1 and the last gives 2. Every value lies from 0 to one below its argument, as
    // 313 does for 360.
    TRandom random(2026);
    std::vector<int> drawn;
    for (int n : {7, 50, 100, 200, 255, 360, 4, 7})
        drawn.push_back(random(n));
    EXPECT_EQ(drawn, (std::vector<int>{1, 39, 57, 146, 44, 313, 0, 2}));
}

} // namespace
