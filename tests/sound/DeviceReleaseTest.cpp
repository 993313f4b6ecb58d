// The device is closed after a silence and opened again by the next play: what callers hold
// across that must still work. Closing is forced here; the real silence is waited for in the
// tests against a sound server.
#include "NotifyLog.h"
#include "SoundFiles.h"

#include "sound/AudioOutput.h"
#include "sound/DravexSound.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

TAudioOutput &OpenedOutput(TDravexSound &anySound) {
    anySound.Open();
    TMediaError error = TMediaError::None;
    TAudioOutput *output = TAudioOutput::Get(error);
    if (output == nullptr)
        throw std::runtime_error("no output");
    return *output;
}

TEST(DeviceRelease, SoundsOpenedBeforeAClosePlayAfterIt) {
    TSoundFiles files;
    // More sounds than the mixer's default channels: a reopened mixer must have them all.
    std::vector<std::unique_ptr<TDravexSound>> sounds;
    for (int i = 0; i < 12; ++i) {
        sounds.push_back(std::make_unique<TDravexSound>());
        sounds.back()->SetFileName(files.Tone(QStringLiteral("t%1.wav").arg(i), 30));
        sounds.back()->Open();
    }
    TAudioOutput &output = OpenedOutput(*sounds.front());
    output.CloseIfIdle();
    ASSERT_FALSE(output.DeviceOpen());

    for (auto &sound : sounds) {
        sound->SetWait(true);
        EXPECT_NO_THROW(sound->Play());
    }
    EXPECT_TRUE(output.DeviceOpen());

    output.CloseIfIdle();
    TNotifyLog log;
    log.Attach(*sounds.back());
    sounds.back()->SetWait(false);
    sounds.back()->Play();
    ASSERT_TRUE(log.WaitFor(3)); // its open, reported first, then start and result
    EXPECT_EQ(log.entries.back(), TNotifyLog::Entry(saPlayResult, snSuccessful));
}

TEST(DeviceRelease, APlayKeepsTheDeviceOpen) {
    TSoundFiles files;
    TDravexSound sound;
    TNotifyLog log;
    log.Attach(sound);
    sound.SetFileName(files.Tone("long.wav", 400));
    TAudioOutput &output = OpenedOutput(sound);
    sound.Play();
    output.CloseIfIdle();
    EXPECT_TRUE(output.DeviceOpen());
    ASSERT_TRUE(log.WaitFor(3)); // open, start, result
    EXPECT_EQ(log.entries.back(), TNotifyLog::Entry(saPlayResult, snSuccessful));
}

// Closing and playing at the same moment, over and over: every play ends as it should and
// neither side waits for the other for good (the test's time limit would end a deadlock).
TEST(DeviceRelease, ClosingRacesPlaysSafely) {
    TSoundFiles files;
    TDravexSound sound, other;
    sound.SetFileName(files.Tone("a.wav", 5));
    other.SetFileName(files.Tone("b.wav", 5));
    sound.SetWait(true);
    other.SetWait(true);
    TAudioOutput &output = OpenedOutput(sound);
    std::atomic<bool> done = false;
    std::thread closer([&] {
        while (!done)
            output.CloseIfIdle();
    });
    int failed = 0;
    for (int i = 0; i < 60; ++i) {
        try {
            (i % 2 == 0 ? sound : other).Play();
        } catch (...) {
            ++failed;
        }
    }
    done = true;
    closer.join();
    EXPECT_EQ(failed, 0);
}

} // namespace
