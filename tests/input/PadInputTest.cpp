// The pads through SDL's virtual joystick: what each button and the stick command, pads
// plugged in and pulled out, two pads at once. Each test drives the poll step itself, with a
// clock of its own, and never runs the event loop, but for the tests of the device files.

#include "RecordingTarget.h"
#include "tests/input/VirtualPad.h"

#include "input/PadDevices.h"
#include "input/PadInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Log = std::vector<std::string>;

class PadInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without this SDL would not be running, and no test of the fixture could see its pad.
        input.Start(); // a virtual pad has no device file to start it
        ASSERT_TRUE(input.Available()) << SDL_GetError();
    }

    // A look at the pads a little later than the last one.
    Log Poll() {
        // One millisecond a look keeps a few looks in a row well short of the repeat delay, so no
        // stray repeats enter the log.
        input.Poll(now += 1);
        return target.Take();
    }
    std::unique_ptr<TVirtualPad> Plug() {
        auto pad = std::make_unique<TVirtualPad>();
        EXPECT_TRUE(pad->Plugged()) << SDL_GetError();
        // The input learns of a new pad only by polling. The log of this look is dropped, so a
        // test starts with an empty one.
        Poll();
        return pad;
    }

    // Declared before the input that refers to it, so it is built first and destroyed last.
    TRecordingTarget target;
    TPadInput input{target};
    std::int64_t now = 0;
};

struct TButtonRole {
    SDL_GameControllerButton button;
    // Empty for a button that must command nothing.
    const char *command;
};

constexpr TButtonRole kButtonRolesTold[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "L"}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "R"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "T"},   {SDL_CONTROLLER_BUTTON_A, "T"},
    {SDL_CONTROLLER_BUTTON_B, "T"},         {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "D"},
    {SDL_CONTROLLER_BUTTON_START, "P"},     {SDL_CONTROLLER_BUTTON_BACK, "N"},
    {SDL_CONTROLLER_BUTTON_X, ""},          {SDL_CONTROLLER_BUTTON_Y, ""},
    {SDL_CONTROLLER_BUTTON_GUIDE, ""},      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ""},
};

TEST_F(PadInputTest, EachButtonPressesAndReleasesItsCommand) {
    auto pad = Plug();
    // Each button is let go before the next is pressed. Three of them turn, and a second one
    // pressed while the first was down would give no new press.
    for (const TButtonRole &c : kButtonRolesTold) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        const std::string command = c.command;
        pad->Button(c.button, true);
        EXPECT_EQ(Poll(), command.empty() ? Log{} : Log{command});
        pad->Button(c.button, false);
        EXPECT_EQ(Poll(), command.empty() ? Log{} : Log{"-" + command});
    }
}

struct TStickPush {
    int x, y;
    Log told;
};

// Up commands nothing, and 8000 on both axes stays inside the dead zone. At (-20000, 28000) both
// axes are far enough out, but the stick leans more down than left, so only the drop is told.
const TStickPush kStickPushes[] = {
    {-30000, 0, {"L"}}, {30000, 0, {"R"}},    {0, 30000, {"D"}},
    {0, -30000, {}},    {8000, 8000, {}},     {-20000, 28000, {"D"}},
};

TEST_F(PadInputTest, TheLeftStickPastItsDeadZoneMovesAndDrops) {
    auto pad = Plug();
    for (const TStickPush &c : kStickPushes) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        pad->Stick(c.x, c.y);
        EXPECT_EQ(Poll(), c.told);
        pad->Stick(0, 0);
        // Centring the stick must release just what the push pressed, so a push that told nothing
        // expects an empty log here too.
        Log released;
        for (const std::string &press : c.told)
            released.push_back("-" + press);
        EXPECT_EQ(Poll(), released);
    }
}

TEST_F(PadInputTest, ADirectionHeldOnThePadRepeatsLikeAHeldKey) {
    auto pad = Plug();
    pad->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(Poll(), Log{"L"});
    // Lands exactly on the delay counted from the look that saw the press, the first moment at
    // which a repeat is due.
    input.Poll(now += TCommandRepeater::kRepeatDelayMs);
    EXPECT_EQ(target.Take(), Log{"L*"});
}

TEST_F(PadInputTest, NeverLooksWithoutAPadAndOftenOnlyWithOneThatMayCommand) {
    Poll();
    EXPECT_TRUE(input.Idle());
    auto pad = Plug();
    EXPECT_EQ(input.PadCount(), 1);
    EXPECT_FALSE(input.Idle());
    EXPECT_EQ(input.PollInterval(), TPadInput::kPadPollMs);
    target.accepts = false;
    // The interval follows the target's answer at a look, so each change of it is polled before it
    // is checked.
    Poll();
    EXPECT_EQ(input.PollInterval(), TPadInput::kRefusedPollMs);
    target.accepts = true;
    Poll();
    EXPECT_EQ(input.PollInterval(), TPadInput::kPadPollMs);
    // Destroying the pad unplugs it, but the count drops only at the next look.
    pad.reset();
    Poll();
    EXPECT_EQ(input.PadCount(), 0);
    EXPECT_TRUE(input.Idle());
}

struct TDeviceEntry {
    const char *name;
    bool mayBeAPad;
};

const TDeviceEntry kDeviceEntries[] = {
    {"mice", false}, {"mouse0", false}, {"js0", true}, {"event12", true},
};

TEST(PadInputDevices, OnlyAJoystickOrAnEventDeviceMayBeAPad) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // First a folder that does not exist, then one that exists and is empty.
    EXPECT_FALSE(TPadDevices(root.filePath("input"), [] {}).MayHoldAPad());
    EXPECT_FALSE(TPadDevices(root.path(), [] {}).MayHoldAPad());
    for (const TDeviceEntry &c : kDeviceEntries) {
        SCOPED_TRACE(c.name);
        // A folder for each entry, or an earlier js0 would answer for a later name. All entries
        // are empty plain files, so only the name can tell them apart.
        QTemporaryDir folder;
        QFile entry(QDir(folder.path()).filePath(c.name));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        EXPECT_EQ(TPadDevices(folder.path(), [] {}).MayHoldAPad(), c.mayBeAPad);
    }
}

// With no pad nothing looks, and SDL is not even started while no device that may be a pad is
// there: a pad plugged in is found only through its device files, in the folder or with the
// folder's own arrival while its parent is watched.
TEST(PadInputDevices, APadIsFoundWhenItsDeviceFilesChange) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath("input");
    TRecordingTarget target;
    TPadInput input(target, nullptr, folder);
    EXPECT_FALSE(input.Available());
    EXPECT_TRUE(input.Idle());

    // SDL has the pad from here on, yet the input must not notice it until a fitting device file
    // appears.
    auto pad = std::make_unique<TVirtualPad>();
    ASSERT_TRUE(QDir(root.path()).mkdir("input"));
    QFile mouse(QDir(folder).filePath("mouse0"));
    ASSERT_TRUE(mouse.open(QIODevice::WriteOnly));
    // Runs the event loop long enough for notices about the new folder and file to arrive; without
    // it the checks below would pass untested.
    QTest::qWait(300);
    EXPECT_FALSE(input.Available()); // neither folder nor mouse may be a pad
    EXPECT_EQ(input.PadCount(), 0);

    QFile event(QDir(folder).filePath("event0"));
    ASSERT_TRUE(event.open(QIODevice::WriteOnly));
    // Keeps the event loop running until the pad is counted and gives up after five seconds, so a
    // slow machine passes and a quick one does not wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return input.PadCount() == 1; }, 5000));
    EXPECT_TRUE(input.Available());

    pad.reset();
    input.Poll();
    EXPECT_EQ(input.PadCount(), 0);
    // The second pad proves something only if looking has stopped first; otherwise a poll still
    // running could find it without its device file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return input.Idle(); }, 5000));
    pad = std::make_unique<TVirtualPad>();
    QFile joystick(QDir(folder).filePath("js0"));
    ASSERT_TRUE(joystick.open(QIODevice::WriteOnly));
    EXPECT_TRUE(QTest::qWaitFor([&] { return input.PadCount() == 1; }, 5000));
}

TEST(PadInputDevices, AFolderThatMayHoldAPadStartsSdlAtOnce) {
    QTemporaryDir folder;
    QFile event(QDir(folder.path()).filePath("event3"));
    ASSERT_TRUE(event.open(QIODevice::WriteOnly));
    auto pad = std::make_unique<TVirtualPad>();
    TRecordingTarget target;
    TPadInput input(target, nullptr, folder.path());
    // Checked before any event loop has run, so the start must have happened in the constructor.
    EXPECT_TRUE(input.Available());
    EXPECT_TRUE(QTest::qWaitFor([&] { return input.PadCount() == 1; }, 5000));
}

TEST_F(PadInputTest, APadPulledOutWhileHeldReleasesWhatItHeldAndAnotherTakesOver) {
    auto first = Plug();
    first->Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    first->Stick(-30000, 0);
    // Both were pressed between two looks, so they are told in command order, L before D, although
    // the button went down first.
    EXPECT_EQ(Poll(), (Log{"L", "D"}));
    first->Unplug();
    // A pad that is gone sends no button-up, so the releases must come from the input itself.
    EXPECT_EQ(Poll(), (Log{"-L", "-D"}));
    EXPECT_EQ(input.PadCount(), 0);
    auto second = Plug();
    EXPECT_EQ(input.PadCount(), 1);
    second->Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(Poll(), Log{"P"});
}

TEST_F(PadInputTest, TwoPadsBothCommandAndHoldingTheSameButtonHoldsItOnce) {
    auto one = Plug();
    auto two = Plug();
    EXPECT_EQ(input.PadCount(), 2);
    one->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    two->Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Poll(), (Log{"L", "T"}));
    // The held commands of all pads are joined, so a second pad adding a left that is already held
    // changes nothing.
    two->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(Poll(), Log{});
    // The other pad still holds left, so the release comes only when the last one lets go.
    one->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(Poll(), Log{});
    two->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(Poll(), Log{"-L"});
    // This pad holds nothing by now, so its going tells nothing. The second still has A down,
    // which is why no release of the turn appears.
    one.reset(); // the first pad goes; the second still commands
    two->Button(SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_EQ(Poll(), Log{"N"});
    EXPECT_EQ(input.PadCount(), 1);
}

TEST_F(PadInputTest, NothingReachesATargetThatDoesNotAccept) {
    auto pad = Plug();
    target.accepts = false;
    for (const TButtonRole &c : kButtonRolesTold)
        pad->Button(c.button, true);
    pad->Stick(0, 30000);
    EXPECT_EQ(Poll(), Log{});
    // Far beyond the repeat delay, so a repeat held back only for a while would show up here.
    input.Poll(now += 5000);
    EXPECT_EQ(target.Take(), Log{});
}

TEST_F(PadInputTest, AnInputMadeWithAPadAlreadyPluggedInFindsIt) {
    // Made directly and not through Plug, so the pad is there before the second input exists; the
    // fixture's own input is never polled in this test.
    auto pad = std::make_unique<TVirtualPad>();
    TRecordingTarget other;
    TPadInput second(other);
    second.Start();
    // The first look has to pick up a pad whose arrival this input never witnessed.
    second.Poll(1);
    EXPECT_EQ(second.PadCount(), 1);
    pad->Button(SDL_CONTROLLER_BUTTON_START, true);
    second.Poll(2);
    EXPECT_EQ(other.Take(), Log{"P"});
}

} // namespace
