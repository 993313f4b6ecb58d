// SDL's disk driver writes what the device plays into a file: these tests check that what was
// asked for reached the device, frame for frame. The device opens once per process, so the
// driver is chosen before any test runs.
#include "CraftedSounds.h"
#include "DiskOutput.h"
#include "NotifyLog.h"
#include "SoundFiles.h"

#include "sound/DravexSound.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

class DiskDriver : public testing::Environment {
  public:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Path().toLocal8Bit().constData(), 1);
    }
    static QString Path() {
        static QTemporaryDir dir;
        return dir.filePath(QStringLiteral("played.raw"));
    }
};

const auto *const kDiskDriver = testing::AddGlobalTestEnvironment(new DiskDriver);

constexpr std::int64_t FramesOf(int ms) {
    return std::int64_t{ms} * TSoundFiles::kRate / 1000;
}

// The decoder may trim or pad a sound by a frame or two; half a millisecond is nothing heard.
constexpr double kFrameSlack = TSoundFiles::kRate / 2000.0;

class DiskTest : public testing::Test {
  protected:
    // Once the driver has written what it had (the count has held still for a few buffers),
    // the frames from byte `from` on for which `counted(left, right)` holds.
    template <typename Counted> std::int64_t Settled(qint64 from, Counted counted) {
        std::int64_t last = -1, now = output.Frames(from, counted);
        for (int i = 0; i < 60 && now != last; ++i) {
            TNotifyLog::Run(100);
            last = now;
            now = output.Frames(from, counted);
        }
        return now;
    }

    // Tone frames that reached the device since the test began.
    std::int64_t Played() {
        constexpr std::int16_t level = TSoundFiles::kLevel;
        return Settled(0,
                       [](std::int16_t left, std::int16_t right) {
                           return (left == level || left == -level) && left == right;
                       }) -
               before;
    }

    TSoundFiles files;
    TNotifyLog log;
    TDiskOutput output{DiskDriver::Path()};
    std::int64_t before = output.ToneFrames(TSoundFiles::kLevel);
};

TEST_F(DiskTest, AWaitingPlayPlaysEveryFrameOfItsRange) {
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 200));
    sound.SetWait(true);
    sound.Play();
    EXPECT_NEAR(Played(), FramesOf(200), kFrameSlack);

    before = output.ToneFrames(TSoundFiles::kLevel);
    sound.PlayRange(50, 150);
    EXPECT_NEAR(Played(), FramesOf(100), kFrameSlack);
}

TEST_F(DiskTest, AutoRepeatPlaysTheWholeTrackEachTime) {
    TDravexSound sound;
    log.Attach(sound);
    sound.SetFileName(files.Tone("a.wav", 60));
    sound.SetAutoRepeat(true);
    sound.Play();
    ASSERT_TRUE(log.WaitFor(7)); // open, then three starts and results
    sound.SetAutoRepeat(false);
    ASSERT_TRUE(log.WaitFor(log.entries.size() + 1)); // the play under way ends
    int results = 0;
    for (const auto &[action, msg] : log.entries)
        results += action == saPlayResult && msg == snSuccessful;
    EXPECT_NEAR(Played(), results * FramesOf(60), results * kFrameSlack);
}

TEST_F(DiskTest, StopAndCloseCutAPlayShort) {
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "stop");
        TDravexSound sound;
        sound.SetFileName(files.Tone("long.wav", 3000));
        sound.Play();
        TNotifyLog::Run(100);
        if (close)
            sound.Close();
        else
            sound.Stop();
        const std::int64_t played = Played();
        EXPECT_GT(played, 0);
        EXPECT_LT(played, FramesOf(1500));
        TNotifyLog::Run(200);
        EXPECT_EQ(Played(), played); // nothing more after it
        before += played;
    }
}

// Sounds that play at once are added up; a sum past the format's range stays at its end instead
// of wrapping round to the other sign.
TEST_F(DiskTest, SoundsPlayingAtOnceAddUpAndClip) {
    // 200 ms at a constant seven eighths of full scale: two of them overflow 16 bits.
    const QString loud = files.Write(
        "loud.wav", crafted::Wave({}, static_cast<std::uint32_t>(FramesOf(200) * 2), 0x70));
    TDravexSound first, second;
    first.SetFileName(loud);
    second.SetFileName(loud);
    first.Open(); // decoded now, so that the two plays begin together
    second.Open();
    const qint64 from = output.Bytes();
    first.Play();
    second.SetWait(true);
    second.Play();
    const std::int64_t full = Settled(from, [](std::int16_t left, std::int16_t right) {
        return left == INT16_MAX && right == INT16_MAX;
    });
    EXPECT_GT(full, FramesOf(100)) << "the two sounds were not added up, or not clipped";
    EXPECT_EQ(
        Settled(from, [](std::int16_t left, std::int16_t right) { return left < 0 || right < 0; }),
        0)
        << "a sum wrapped round";
}

} // namespace
