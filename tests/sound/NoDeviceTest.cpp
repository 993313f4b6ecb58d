// With no sound device at all (here: a driver that does not exist), every open fails with a
// clear text, again at each try, and the game's worker goes on quietly. The device is tried once
// per process, so this runs in a process of its own.
#include "SoundFiles.h"

#include "common/Exception.h"
#include "sound/DravexSound.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class NoDevice : public testing::Environment {
  public:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }
};

const auto *const kNoDevice = testing::AddGlobalTestEnvironment(new NoDevice);

TEST(NoDevice, EveryOpenFailsClearly) {
    TSoundFiles files;
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 50));
    sound.SetWait(true);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            sound.Play();
            ADD_FAILURE() << "played without a device";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), "No sound device could be opened; sounds are off.");
        }
        EXPECT_FALSE(sound.Opened());
    }
}

} // namespace
