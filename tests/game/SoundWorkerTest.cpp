#include "tests/sound/SoundFiles.h"

#include "game/control/DravexBrikon.h"
#include "game/control/SoundWorker.h"
#include "sound/DravexSound.h"

#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Sounds of known lengths and a worker, which ends before the sounds are destroyed.
class SoundWorkerTest : public testing::Test {
  protected:
    SoundWorkerTest() {
        shortSound.SetFileName(files.Tone("short.wav", 60));
        longSound.SetFileName(files.Tone("long.wav", 400));
        missing.SetFileName(files.Dir() + "/missing.mp3");
    }

    // Requests `sound` and waits until the worker sleeps again; the milliseconds that took.
    qint64 PlayToEnd(TDravexSound &sound) {
        QElapsedTimer clock;
        clock.start();
        worker->Play(&sound);
        EXPECT_TRUE(worker->WaitUntilAsleep(5s));
        return clock.elapsed();
    }

    TSoundFiles files;
    TDravexSound shortSound, longSound, missing;
    std::unique_ptr<TSoundWorker> worker = std::make_unique<TSoundWorker>();
};

TEST_F(SoundWorkerTest, TheFirstRequestOpensAndPlaysToTheEnd) {
    EXPECT_GE(PlayToEnd(longSound), 250);
    EXPECT_TRUE(longSound.Opened());
    EXPECT_TRUE(longSound.Wait());
}

TEST_F(SoundWorkerTest, TheSameSoundAgainPlaysWithoutReopening) {
    PlayToEnd(longSound);
    const QString alias = longSound.Alias();
    EXPECT_GE(PlayToEnd(longSound), 250);
    EXPECT_EQ(longSound.Alias(), alias);
}

TEST_F(SoundWorkerTest, ADifferentSoundClosesThePreviousFirst) {
    PlayToEnd(shortSound);
    PlayToEnd(longSound);
    EXPECT_FALSE(shortSound.Opened());
    EXPECT_TRUE(longSound.Opened());
}

TEST_F(SoundWorkerTest, ARequestWhilePlayingIsDropped) {
    worker->Play(&longSound);
    std::this_thread::sleep_for(100ms); // the long sound is playing
    worker->Play(&shortSound);
    worker->Play(&missing);
    worker->Play(&shortSound);
    ASSERT_TRUE(worker->WaitUntilAsleep(5s));
    EXPECT_FALSE(shortSound.Opened());
    EXPECT_TRUE(longSound.Opened()); // not woken since, so still open

    PlayToEnd(shortSound);
    EXPECT_TRUE(shortSound.Opened());
    EXPECT_FALSE(longSound.Opened());
}

TEST_F(SoundWorkerTest, AMissingFileIsSilentAndOthersStillPlay) {
    PlayToEnd(missing);
    EXPECT_FALSE(missing.Opened());
    EXPECT_GE(PlayToEnd(longSound), 250);
    EXPECT_TRUE(longSound.Opened());
}

TEST_F(SoundWorkerTest, DestructionWaitsForAPlayingSoundOnly) {
    struct Case {
        const char *when;
        int requestsBefore; // 0: none; 1: one still playing; 2: one played to its end
        qint64 minMs, maxMs;
    };
    for (const Case &c : {Case{"before any request", 0, 0, 300},
                          Case{"while a sound plays", 1, 200, 5000},
                          Case{"while asleep", 2, 0, 300}}) {
        SCOPED_TRACE(c.when);
        auto worker = std::make_unique<TSoundWorker>();
        if (c.requestsBefore > 0) {
            worker->Play(&longSound);
            if (c.requestsBefore == 2)
                ASSERT_TRUE(worker->WaitUntilAsleep(5s));
            else
                std::this_thread::sleep_for(50ms);
        }
        QElapsedTimer clock;
        clock.start();
        worker.reset();
        EXPECT_GE(clock.elapsed(), c.minMs);
        EXPECT_LE(clock.elapsed(), c.maxMs);
        EXPECT_FALSE(longSound.Opened()); // the ending worker closes its sound
    }
}

// The control's own sounds: its file name properties, and a destruction that waits for no
// sound, not even a long one under way.
TEST(GameSounds, FileNamesAndDestructionWhileALongSoundPlays) {
    TSoundFiles files;
    const QString over = files.Tone("over.wav", 20000);
    QWidget window;
    auto *kt = new TDravexBrikon(&window);
    kt->SetSpeed(60 * 60 * 1000);
    kt->SetsndGameOver(over);
    EXPECT_EQ(kt->sndGameOver(), over);
    EXPECT_EQ(kt->sndBlock(), QString());
    kt->NewGame();
    kt->GameOver();
    std::this_thread::sleep_for(300ms);
    QElapsedTimer clock;
    clock.start();
    delete kt;
    EXPECT_LT(clock.elapsed(), 5000);
}

} // namespace
