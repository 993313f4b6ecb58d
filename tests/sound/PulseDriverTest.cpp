// The game's sounds against a real PulseAudio server, a private one with a null sink, on SDL's
// pulseaudio driver: the server has a stream from us only while sounds play and a short while
// after. The output is per process, so these run in a program of their own.
#include "NotifyLog.h"
#include "PulseServer.h"
#include "SoundFiles.h"

#include "sound/AudioOutput.h"
#include "sound/DravexSound.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

class PulseEnvironment : public testing::Environment {
  public:
    // Before the first sound, which connects to whatever server the environment names.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        Server() = std::make_unique<TPulseServer>();
    }
    void TearDown() override { Server().reset(); }
    static std::unique_ptr<TPulseServer> &Server() {
        static std::unique_ptr<TPulseServer> server;
        return server;
    }
};

const auto *const kPulseEnvironment = testing::AddGlobalTestEnvironment(new PulseEnvironment);

class PulseTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server != nullptr && server->Ready())
            << "the private PulseAudio server did not start: "
            << (server ? server->Error().toStdString() : "");
    }

    // Asks `done` every 50 ms, the event loop running meanwhile, until it holds or `limitMs`
    // has passed.
    template <typename Done> static bool Within(int limitMs, Done done) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > limitMs)
                return false;
            TNotifyLog::Run(50);
        }
        return true;
    }

    static TAudioOutput &Output() {
        TMediaError error = TMediaError::None;
        TAudioOutput *output = TAudioOutput::Get(error);
        if (output == nullptr)
            throw std::runtime_error("no sound output");
        return *output;
    }

    TPulseServer *server = PulseEnvironment::Server().get();
    TSoundFiles files;
};

// The release comes 3 s after the last sound; these limits leave room for a slow machine.
constexpr int kReleaseLimitMs = 10000;

TEST_F(PulseTest, TheServerHasOurStreamOnlyWhileSoundsPlay) {
    TDravexSound sound;
    TNotifyLog log;
    log.Attach(sound);
    sound.SetFileName(files.Tone("long.wav", 1500));
    sound.Play();
    EXPECT_TRUE(Within(1400, [&] { return server->OurSinkInputs() == 1; }))
        << "no stream of ours while a sound plays";
    ASSERT_TRUE(log.WaitFor(3)); // open, start, result
    EXPECT_EQ(log.entries.back(), TNotifyLog::Entry(saPlayResult, snSuccessful));

    EXPECT_TRUE(Within(kReleaseLimitMs, [&] { return server->OurSinkInputs() == 0; }))
        << "the stream stays after the last sound";
    QString state;
    EXPECT_TRUE(Within(3000, [&] {
        state = server->SinkState();
        return state == QLatin1String("IDLE") || state == QLatin1String("SUSPENDED");
    })) << "the sink is " << state.toStdString();

    // No thread of ours wakes while nothing plays: what 5 s cost is noise. Before the device
    // was released, feeding the server silence cost about 70 ms of CPU in 5 s.
    const double before = ProcessCpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    EXPECT_LT(ProcessCpuSeconds() - before, 0.02) << "CPU seconds used over 5 s of silence";
}

TEST_F(PulseTest, ASoundAfterTheReleaseReachesTheSink) {
    constexpr int kToneMs = 300;
    TDravexSound sound;
    sound.SetFileName(files.Tone("tone.wav", kToneMs));
    sound.SetWait(true);
    sound.Play();
    ASSERT_TRUE(Within(kReleaseLimitMs, [&] { return server->OurSinkInputs() == 0; }));
    EXPECT_FALSE(Output().DeviceOpen());

    TSinkRecording recording(*server);
    ASSERT_TRUE(recording.Started()) << "parec did not start";
    sound.Play();
    EXPECT_TRUE(Output().DeviceOpen());
    // Both channels of nearly every frame of the tone, the first and last buffer aside.
    const std::int64_t expected = 2 * (kToneMs - 50) * TSoundFiles::kRate / 1000;
    std::int64_t loud = 0;
    EXPECT_TRUE(Within(5000, [&] {
        loud = recording.LoudSamples(TSoundFiles::kLevel / 2);
        return loud >= expected;
    })) << loud << " loud samples reached the sink, expected " << expected;
}

} // namespace
