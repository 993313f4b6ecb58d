// With no sound device at all (here: a driver that does not exist), every open fails with a
// clear text, again at each try, and the game's worker goes on quietly. The device is tried once
// per process, so this runs in a process of its own.
#include "EveryPlayFails.h"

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
    ExpectEveryPlayFailsAsWithoutADevice();
}

} // namespace
