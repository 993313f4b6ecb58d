// Where the SDL found is not one the game can use (here: a library under its name with none of
// its functions), sounds fail as without a device and the pads are off; nothing crashes. Runs
// in a process of its own, which finds that library first.
#include "EveryPlayFails.h"

#include "common/Exception.h"
#include "common/SdlLibrary.h"
#include "input/PadInput.h"
#include "sound/DravexSound.h"
#include "sound/SndFileLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Libraries, MissingOrIncompleteOnesAreRefusedWithTheReason) {
    std::string error;
    EXPECT_EQ(TSdlLibrary::Load("libdravex-no-such-library.so.0", error), nullptr);
    EXPECT_NE(error.find("libdravex-no-such-library.so.0"), std::string::npos) << error;
    EXPECT_EQ(TSdlLibrary::Load("libc.so.6", error), nullptr);
    EXPECT_EQ(error, "libc.so.6 has no SDL_GetHint");
    EXPECT_EQ(TSndFileLibrary::Load("libc.so.6", error), nullptr);
    EXPECT_EQ(error, "libc.so.6 has no sf_open_virtual");
    EXPECT_EQ(TSdlLibrary::Shared(), nullptr);
    const auto sndfile = TSndFileLibrary::Load(TSndFileLibrary::kSoname, error);
    ASSERT_NE(sndfile, nullptr) << error;
    EXPECT_NE(sndfile->close, nullptr);
}

TEST(Libraries, WithoutSdlSoundsFailAsWithoutADevice) {
    ExpectEveryPlayFailsAsWithoutADevice();
}

class TNoTarget : public TPadTarget {
  public:
    bool Accepts() const override { return true; }
    void Press(TPadCommand, bool) override { ADD_FAILURE() << "a press without pads"; }
    void Release(TPadCommand) override { ADD_FAILURE() << "a release without pads"; }
};

TEST(Libraries, WithoutSdlThePadsAreOff) {
    TNoTarget target;
    TPadInput pads(target);
    pads.Start();
    EXPECT_FALSE(pads.Available());
    pads.Poll(0);
    EXPECT_EQ(pads.PadCount(), 0);
    EXPECT_TRUE(pads.Idle());
}

} // namespace
