/*
 * Plays real and crafted sound files through TDravexSound and checks what a caller sees: lengths,
 * error texts, modes and the order of reported outcomes. The fixture writes the files and collects
 * the outcomes; a test names a file, then plays or questions the sound, which opens itself when it
 * has to. The end of a play that does not wait arrives through the event loop, so a test that
 * expects one, or expects silence, has to run that loop through the log. The moment the log is
 * attached decides which outcomes it can see.
 */
#include "CraftedSounds.h"
#include "NotifyLog.h"
#include "SoundFiles.h"

#include "common/Exception.h"
#include "sound/DravexSound.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

namespace {

using Log = std::vector<TNotifyLog::Entry>;

// The fixture's members outlive the sounds declared in a test's body. That order matters: Attach
// gives the sound a callback that points to the log, so the sound has to go first.
class SoundTest : public testing::Test {
  protected:
    TSoundFiles files;
    TNotifyLog log;
};

// Runs `action` and gives the text of the Exception it threw, or "no error".
template <typename Action> QString ErrorOf(Action &&action) {
    // Success gives a text too, so one comparison checks both whether the action threw and what it
    // said. Anything thrown that is not an Exception passes through and fails the test.
    try {
        action();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("no error");
}

TEST(SoundFormats, EachOpensWithItsLength) {
    struct Case {
        const char *file;
        std::uint32_t minMs, maxMs;
    };
    // The game's own sounds, and a 0.1 s tone as each of the other formats.
    for (const Case &c : {Case{DRAVEX_ASSETS "/sndBlock.mp3", 80, 200},
                          Case{DRAVEX_ASSETS "/sndLine.mp3", 350, 550},
                          Case{DRAVEX_ASSETS "/sndOver.mp3", 1100, 1400},
                          Case{SOUND_TEST_DATA "/tone.ogg", 95, 105},
                          Case{SOUND_TEST_DATA "/tone.flac", 95, 105}}) {
        SCOPED_TRACE(c.file);
        TDravexSound sound;
        sound.SetFileName(QString::fromUtf8(c.file));
        // No Open comes before this: asking for the length opens and decodes the file, so a format
        // that cannot be read throws here.
        const std::uint32_t length = sound.GetLength();
        EXPECT_GE(length, c.minMs);
        EXPECT_LE(length, c.maxMs);
    }
}

TEST_F(SoundTest, FirstQuestionOpensTheFile) {
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 300));
    EXPECT_FALSE(sound.Opened());
    // Asking for the mode is what opens the file; the checks on either side of it show the change.
    EXPECT_EQ(sound.GetMode(), smStopped);
    EXPECT_TRUE(sound.Opened());
    EXPECT_NEAR(sound.GetLength(), 300, 1);
    EXPECT_EQ(sound.GetTrackCount(), 1u);
    EXPECT_EQ(sound.GetTrackStart(), 0u);
}

TEST_F(SoundTest, BadFilesRaiseClearErrorsAndALaterGoodNamePlays) {
    const QByteArray wav = TSoundFiles::ToneWav(100);
    struct Case {
        const char *what;
        QString name;
        const char *error;
    };
    // The damaged cases are cut from one good WAV with a 44-byte header: 30 bytes end inside that
    // header, and dropping the last 100 leaves less sound than it declares. Bytes 40 to 43 hold
    // the size of the data chunk, so replacing just those makes the file claim far more than it
    // carries. The explicit length 4 keeps the zero byte in the literal.
    const Case cases[] = {
        {"no name", QString(), "No sound file was named."},
        {"missing", files.Dir() + "/missing.mp3", "The sound file was not found."},
        {"a folder", files.Dir(), "The sound file cannot be read."},
        {"empty", files.Write("empty.mp3", {}), "The sound file is empty."},
        {"cut in its header", files.Write("cut.wav", wav.left(30)),
         "The file is not a sound that can be played, or it is damaged."},
        {"cut in its sound", files.Write("short.wav", wav.left(wav.size() - 100)),
         "The file is not a sound that can be played, or it is damaged."},
        {"claiming gigabytes",
         files.Write("huge.wav", wav.left(40) + QByteArray("\x40\x01\x00\x9a", 4) + wav.mid(44)),
         "The file is not a sound that can be played, or it is damaged."},
        {"text", files.Write("notes.mp3", "These are not sounds, only words.\n"),
         "The file is not a sound that can be played, or it is damaged."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TDravexSound sound;
        sound.SetWait(true);
        sound.SetFileName(c.name);
        EXPECT_EQ(ErrorOf([&] { sound.Play(); }), QString::fromUtf8(c.error));
        EXPECT_FALSE(sound.Opened());
        // A failed open must leave nothing half done: the next question tries the file again and
        // gets the same text, not a length of zero.
        EXPECT_EQ(ErrorOf([&] { sound.GetLength(); }), QString::fromUtf8(c.error));

        // The same object is used again on purpose, to show that an earlier failure does not stick
        // to it.
        sound.SetFileName(files.Tone("good.wav", 40));
        EXPECT_EQ(ErrorOf([&] { sound.Play(); }), "no error");
        EXPECT_TRUE(sound.Opened());
    }
}

// Files built to hurt: a WAV whose conversion overflowed SDL_mixer's buffer, streams that
// decoded whole took hundreds of megabytes, honest sounds too long to wait for. None may take
// more than the bound; the longest allowed still plays.
TEST_F(SoundTest, LongAndHostileSoundsAreRefusedWithinTheBound) {
    using namespace crafted;
    const QString tooLong =
        QStringLiteral("The sound is longer than 30 seconds, too long for the game.");
    const QString damaged =
        QStringLiteral("The file is not a sound that can be played, or it is damaged.");
    constexpr std::uint64_t kMinute = 60 * 44100;
    // The tag's header ends in its body size, 10, which is the ten zero bytes added next, so the
    // WAV behind it begins at byte 20. The length is passed because the literal contains zero
    // bytes.
    QByteArray id3("ID3\x03\x00\x00\x00\x00\x00\x0a", 10);
    id3 += QByteArray(10, 0);
    struct Case {
        const char *what;
        QByteArray bytes;
        QString error;
        std::uint32_t lengthMs; // when it opens
    };
    // The lengths follow from the sizes: 23,000,000 bytes at 8000 one-byte frames a second are
    // 2875 s, and 31 * 44100 * 4 bytes of 16-bit stereo are 31 s. The FLAC cases give the frames
    // in the stream and then the frames its header declares, 0 when it declares none. The last
    // case holds 30 minutes but declares 44100 frames, so it must open as 1000 ms: the declared
    // length bounds what is decoded. An empty error marks a case that opens.
    const Case cases[] = {
        {"1 Hz 8-bit WAV with a 219,131-byte data chunk", Wave({1, 1, 1, 8}, 219131, 0x40),
         damaged, 0},
        {"8 kHz 8-bit WAV of 23 MB", Wave({1, 1, 8000, 8}, 23'000'000, 0x40), tooLong, 0},
        {"a WAV cut short, behind an ID3 tag", id3 + Wave({1, 1, 44100, 16}, 1'000'000).left(2000),
         damaged, 0},
        {"17 KB FLAC of 30 minutes, its length not in its header",
         Flac({44100, 1, 30 * kMinute, 0, 65535, 0}), tooLong, 0},
        {"honest 31 s FLAC", Flac({44100, 2, 31 * 44100, 31 * 44100, 4096, 1000}), tooLong, 0},
        {"honest 31 s WAV", Wave({1, 2, 44100, 16}, 31 * 44100 * 4), tooLong, 0},
        {"30 s FLAC, the longest allowed", Flac({44100, 2, 30 * 44100, 30 * 44100, 4096, 1000}),
         {}, 30000},
        {"FLAC of 30 minutes whose header says 1 s",
         Flac({44100, 1, 30 * kMinute, 44100, 65535, 0}), {}, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TDravexSound sound;
        // WAV and FLAC bytes go under an .mp3 name, so the cases that open also show that the
        // content decides the format, not the suffix.
        sound.SetFileName(files.Write("sound.mp3", c.bytes));
        if (!c.error.isEmpty()) {
            EXPECT_EQ(ErrorOf([&] { sound.Open(); }), c.error);
            EXPECT_FALSE(sound.Opened());
        } else {
            EXPECT_EQ(sound.GetLength(), c.lengthMs);
        }
    }
}

// Its damaged comment block crashed SDL_mixer's FLAC reader; without comments it plays.
TEST_F(SoundTest, AFlacWithADamagedCommentPlays) {
    TDravexSound sound;
    sound.SetFileName(SOUND_TEST_DATA "/bad-comment.flac");
    sound.SetWait(true);
    // The end is held to the track's length because a range past it is refused. GetLength is
    // called inside the action so that a failed open is reported as text as well.
    EXPECT_EQ(ErrorOf([&] { sound.PlayRange(0, std::min(sound.GetLength(), 50u)); }),
              "no error");
}

TEST_F(SoundTest, FileNameAndDeviceCloseOnlyWhenTheyChange) {
    TDravexSound sound;
    const QString a = files.Tone("a.wav", 100), b = files.Tone("b.wav", 200);
    sound.SetFileName(a);
    sound.Open();
    // Each open draws a new alias, so an unchanged one proves that the sound stayed open and was
    // not closed and quietly opened again.
    const QString alias = sound.Alias();
    EXPECT_FALSE(alias.isEmpty());

    sound.SetFileName(a);
    sound.SetDevice(dtAutoSelect);
    EXPECT_TRUE(sound.Opened());
    EXPECT_EQ(sound.Alias(), alias);

    sound.SetFileName(b);
    EXPECT_FALSE(sound.Opened());
    // This question also opens the second file; without it the sound would already be closed and
    // the check after the device change would prove nothing.
    EXPECT_NEAR(sound.GetLength(), 200, 1);

    sound.SetDevice(dtWaveAudio);
    EXPECT_FALSE(sound.Opened());
}

TEST_F(SoundTest, EveryOpenDrawsANewAlias) {
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 50));
    std::set<QString> aliases;
    for (int i = 0; i < 5; ++i) {
        sound.Open();
        bool number = false;
        const qint64 value = sound.Alias().toLongLong(&number);
        // The flag is needed because text that is not a number converts to 0, which lies inside
        // the allowed range.
        EXPECT_TRUE(number && value >= 0 && value <= 2147483646) << sound.Alias().toStdString();
        aliases.insert(sound.Alias());
        sound.Close();
        EXPECT_TRUE(sound.Alias().isEmpty());
    }
    EXPECT_EQ(aliases.size(), 5u);
}

TEST_F(SoundTest, DeviceTypesOtherThanAutoSelect) {
    TDravexSound wave;
    wave.SetDevice(dtWaveAudio);
    // With the automatic type a missing file raises an error; with this type the sound opens
    // without it, has length 0, and even a waiting play returns.
    wave.SetFileName(files.Dir() + "/not-there.wav"); // not passed for a typed device
    EXPECT_EQ(wave.GetLength(), 0u);
    wave.SetWait(true);
    EXPECT_EQ(ErrorOf([&] { wave.Play(); }), "no error");

    for (TDeviceType type : {dtCDAudio, dtSequencer, dtOther}) {
        TDravexSound sound;
        sound.SetDevice(type);
        EXPECT_EQ(ErrorOf([&] { sound.Open(); }),
                  "There is no device of this type on this system.");
        EXPECT_FALSE(sound.Opened());
    }
}

TEST_F(SoundTest, PositionsOutsideTheTrackAreRefused) {
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 100));
    const QString outside = QStringLiteral("The position is outside the track.");
    // The track is 100 ms long and its end counts as inside: 101 is refused, 100 is accepted
    // below. A range of 60 to 50 lies within the track but runs backwards, and gets the same text.
    EXPECT_EQ(ErrorOf([&] { sound.Seek(101); }), outside);
    EXPECT_EQ(ErrorOf([&] { sound.PlayRange(0, 101); }), outside);
    EXPECT_EQ(ErrorOf([&] { sound.PlayRange(60, 50); }), outside);
    EXPECT_EQ(ErrorOf([&] { sound.Seek(100); }), "no error");
}

TEST(MCIErrorMessage, UnknownCode) {
    // Codes above and below the known ones must both fall back to the general text.
    EXPECT_EQ(MCIErrorMessage(9999), "Unknown error code");
    EXPECT_EQ(MCIErrorMessage(-1), "Unknown error code");
    EXPECT_EQ(MCIErrorMessage(1), "No sound device could be opened; sounds are off.");
}

TEST_F(SoundTest, WaitingPlayReturnsAtTheEndAndReportsNothing) {
    TDravexSound sound;
    log.Attach(sound);
    sound.SetFileName(files.Tone("a.wav", 250));
    sound.SetWait(true);
    sound.SetAutoRepeat(true); // no effect on a waiting play
    sound.Open();
    // The report of the open is let in and cleared first, so that whatever is logged later can
    // come from the play alone.
    log.WaitFor(1);
    log.entries.clear();

    QElapsedTimer clock;
    clock.start();
    sound.Play();
    // The tone lasts 250 ms: the lower bound shows that Play waited, the upper one that it did not
    // repeat without end.
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_EQ(sound.GetMode(), smStopped);
    TNotifyLog::Run(100);
    EXPECT_EQ(log.entries, Log{});
}

TEST_F(SoundTest, PlayReportsOpenStartAndResultInOrder) {
    TDravexSound sound;
    log.Attach(sound);
    sound.SetFileName(files.Tone("a.wav", 250));
    sound.Play();
    // Open and start are told before Play returns; the end comes through the event loop.
    EXPECT_EQ(log.entries, (Log{{saOpen, snSuccessful}, {saPlayStart, snSuccessful}}));
    EXPECT_EQ(sound.GetMode(), smPlaying);
    ASSERT_TRUE(log.WaitFor(3));
    EXPECT_EQ(log.entries.back(), (TNotifyLog::Entry{saPlayResult, snSuccessful}));
    EXPECT_EQ(sound.GetMode(), smStopped);
    EXPECT_TRUE(log.SenderWasSound());
}

TEST_F(SoundTest, AutoRepeatPlaysAgainUntilClosed) {
    TDravexSound sound;
    log.Attach(sound);
    sound.SetFileName(files.Tone("a.wav", 100));
    sound.SetAutoRepeat(true);
    sound.Play();
    ASSERT_TRUE(log.WaitFor(6));
    // One pass of the event loop may bring more than the sixth entry, so just the first six are
    // compared.
    const Log firstSix(log.entries.begin(), log.entries.begin() + 6);
    EXPECT_EQ(firstSix, (Log{{saOpen, snSuccessful},
                             {saPlayStart, snSuccessful},
                             {saPlayResult, snSuccessful},
                             {saPlayStart, snSuccessful},
                             {saPlayResult, snSuccessful},
                             {saPlayStart, snSuccessful}}));
    sound.SetAutoRepeat(false);
    sound.Close();
    log.entries.clear();
    TNotifyLog::Run(150);
    // The play cut short is not repeated; a play that ended just before may have been.
    ASSERT_GE(log.entries.size(), 3u);
    // The size check above must stop the test when it fails, since these unsigned indexes would
    // wrap round on a shorter log.
    EXPECT_EQ(log.entries[log.entries.size() - 3].first, saPlayResult);
    EXPECT_NE(log.entries[log.entries.size() - 3].second, snSuccessful);
    EXPECT_EQ(log.entries[log.entries.size() - 2], (TNotifyLog::Entry{saStop, snSuccessful}));
    EXPECT_EQ(log.entries.back(), (TNotifyLog::Entry{saClose, snSuccessful}));
}

TEST_F(SoundTest, StopAndCloseWhilePlaying) {
    const QString file = files.Tone("a.wav", 2000);
    {
        TDravexSound sound;
        sound.SetFileName(file);
        sound.Play();
        // Open and start were told during Play, before the log was attached, so it holds just what
        // the stop brings: the result of the cut play first, then the stop itself.
        log.Attach(sound);
        sound.Stop();
        EXPECT_EQ(sound.GetMode(), smStopped);
        TNotifyLog::Run(100);
        EXPECT_EQ(log.entries, (Log{{saPlayResult, snAborted}, {saStop, snSuccessful}}));
    }
    log.entries.clear();
    {
        TDravexSound sound;
        sound.SetFileName(file);
        sound.Play();
        log.Attach(sound);
        sound.Close();
        EXPECT_FALSE(sound.Opened());
        // Closing a closed sound must report nothing, so the list below still has a single
        // saClose.
        sound.Close();
        TNotifyLog::Run(100);
        EXPECT_EQ(log.entries, (Log{{saPlayResult, snAborted},
                                    {saStop, snSuccessful},
                                    {saClose, snSuccessful}}));
    }
}

// Closing must not wait for a long sound, whenever the interruption comes: a waiting play on
// another thread returns at once, and so does every later one.
TEST_F(SoundTest, InterruptEndsAWaitingPlayAndEveryLaterOne) {
    const QString file = files.Tone("long.wav", 20000);
    enum When { BeforeOpening, OpenedNotPlaying, WhilePlaying };
    for (When when : {BeforeOpening, OpenedNotPlaying, WhilePlaying}) {
        SCOPED_TRACE(when);
        TDravexSound sound;
        sound.SetFileName(file);
        sound.SetWait(true);
        if (when == OpenedNotPlaying)
            sound.Open();
        if (when != WhilePlaying)
            sound.Interrupt();
        QElapsedTimer clock;
        clock.start();
        std::thread player([&sound] { sound.Play(); });
        if (when == WhilePlaying) {
            // Gives the player time to open the file and begin. On a slow machine the interruption
            // comes earlier, which the other two cases cover.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            sound.Interrupt();
        }
        player.join();
        // The tone lasts 20 s, so a play that missed the interruption cannot meet this bound.
        EXPECT_LT(clock.elapsed(), 5000);
        clock.restart();
        sound.Play();
        EXPECT_LT(clock.elapsed(), 5000);
        // Interrupting ends the waiting but does not close the sound; interrupted before it was
        // opened, it is still opened by Play.
        EXPECT_TRUE(sound.Opened());
    }
}

TEST_F(SoundTest, StopOnAStoppedSoundStillReports) {
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 100));
    sound.Open();
    // The open is still reported although the log comes after it: that report waits, and goes to
    // the handler set when it is delivered.
    log.Attach(sound);
    sound.Stop();
    TNotifyLog::Run(50);
    EXPECT_EQ(log.entries, (Log{{saOpen, snSuccessful}, {saStop, snSuccessful}}));
}

TEST_F(SoundTest, ALaterPlaySupersedesOne) {
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 1000));
    sound.Open();
    log.Attach(sound);
    sound.PlayRange(0, 1000);
    // Starts while the first range still has most of its second to run. The first play's result
    // must come before the new start, and the new range ends after 100 ms.
    sound.PlayRange(900, 1000);
    ASSERT_TRUE(log.WaitFor(5));
    EXPECT_EQ(log.entries, (Log{{saOpen, snSuccessful},
                                {saPlayStart, snSuccessful},
                                {saPlayResult, snSuperseded},
                                {saPlayStart, snSuccessful},
                                {saPlayResult, snSuccessful}}));
}

TEST_F(SoundTest, ADestroyedSoundHearsNothingMore) {
    bool heard = false;
    {
        TDravexSound sound;
        sound.SetFileName(files.Tone("a.wav", 1000));
        sound.Play();
        // Set after Play, so the flag can be raised only by what ending the play or destroying the
        // sound would report.
        sound.SetOnNotify([&heard](QObject *, TSoundAction, TSoundMsg) { heard = true; });
    }
    TNotifyLog::Run(100);
    EXPECT_FALSE(heard);
}

TEST_F(SoundTest, AThreadWithoutEventLoopAsksForNoOutcome) {
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 80));
    log.Attach(sound);
    // The start is logged on the other thread, so the join must come before the entries are read.
    // Neither the open nor the end is reported, even once the main loop has run well past the 80
    // ms tone.
    std::thread([&sound] { sound.Play(); }).join();
    EXPECT_EQ(log.entries, (Log{{saPlayStart, snSuccessful}}));
    TNotifyLog::Run(250);
    EXPECT_EQ(log.entries, (Log{{saPlayStart, snSuccessful}}));
}

TEST_F(SoundTest, TheEndOfTheSessionDropsWaitingOutcomes) {
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 100));
    sound.Play();
    log.Attach(sound);
    // Sends the application's closing signal while the test goes on running. The 100 ms tone ends
    // within the 250 ms below, so its result would show up if it were still delivered.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit",
                                          Qt::DirectConnection));
    TNotifyLog::Run(250);
    EXPECT_EQ(log.entries, Log{});
}

} // namespace
