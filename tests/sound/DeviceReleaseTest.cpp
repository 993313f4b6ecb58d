// The device is closed after a silence and opened again by the next play: what callers hold
// across that must still work. Closing is forced here; the real silence is waited for in the
// tests against a sound server.
#include "CraftedSounds.h"
#include "NotifyLog.h"
#include "SoundFiles.h"

#include "common/SdlSubsystems.h"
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
    // Each sound keeps its channel across the closing: a reopened device must play them all.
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

// With a resampling mode set, every start of SDL's audio loads libsamplerate and every end
// unloads it, while a decode on another thread converts a 48 kHz sound through it. Neither may
// overlap the other: a decode that went on through a release called into the unloaded library.
TEST(DeviceRelease, DecodesRaceReleasesWithTheResampler) {
    setenv("SDL_AUDIO_RESAMPLING_MODE", "medium", 1);
    TSoundFiles files;
    const QString rate48k =
        files.Write("48k.wav", crafted::Wave({1, 1, 48000, 16}, 48000 * 2 * 5, 0x20)); // 5 s
    TDravexSound player;
    player.SetFileName(files.Tone("a.wav", 5));
    TAudioOutput &output = OpenedOutput(player);
    output.CloseIfIdle(); // the next start reads the setting
    std::atomic<bool> done = false;
    std::thread releaser([&] {
        while (!done) {
            player.Play(); // SDL's audio starts again
            player.Stop();
            output.CloseIfIdle();
        }
    });
    int opened = 0;
    for (int i = 0; i < 80; ++i) {
        TDravexSound sound;
        sound.SetFileName(rate48k);
        try {
            sound.Open();
            ++opened;
        } catch (...) {
        }
    }
    done = true;
    releaser.join();
    unsetenv("SDL_AUDIO_RESAMPLING_MODE");
    EXPECT_EQ(opened, 80);
}

// SDL's audio posts an event for each device it finds at every start; while the pads keep SDL's
// event queue alive and nobody reads it, a long session must not fill it.
TEST(DeviceRelease, ReopeningQueuesNoEvents) {
    ASSERT_TRUE(
        SdlSubsystems::Init(*TSdlLibrary::Shared(), SDL_INIT_EVENTS)); // as the pads' unit keeps it
    TSoundFiles files;
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 5));
    TAudioOutput &output = OpenedOutput(sound);
    for (int i = 0; i < 100; ++i) {
        output.CloseIfIdle();
        sound.Play(); // opens the device again
        sound.Stop();
    }
    const int queued = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    SdlSubsystems::Quit(*TSdlLibrary::Shared(), SDL_INIT_EVENTS);
    EXPECT_EQ(queued, 0);
}

} // namespace
