// The pads in the real window: each button does what its key does, in every state of a game;
// the fast drop ends on release; nothing acts while the window is inactive or a dialog or menu
// is open over it; pads plugged in and pulled out during a game; two pads at once.

#include "WindowFixture.h"
#include "tests/input/VirtualPad.h"

#include "input/PadInput.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// What a key or a button did to the game.
struct TGameLook {
    TGameState state;
    bool inPlay;
    int x, y;
    QString cells;
    int interval;
    long long steps; // since the game was prepared
    bool operator==(const TGameLook &) const = default;
};

void PrintTo(const TGameLook &look, std::ostream *out) {
    *out << "state " << look.state << (look.inPlay ? " in play at " : " none at ") << look.x
         << ',' << look.y << " cells " << look.cells.toStdString() << " interval "
         << look.interval << " steps " << look.steps;
}

// Slow enough that the game takes no step of its own during a test.
constexpr int kSlow = 600000;

enum class TStart { Running, NoShapeInPlay, Paused, Over };

struct TStartCase {
    TStart start;
    const char *name;
};

constexpr TStartCase kStarts[] = {
    {TStart::Running, "running"},
    {TStart::NoShapeInPlay, "running between a landing and the next shape"},
    {TStart::Paused, "paused"},
    {TStart::Over, "over"},
};

struct TButtonKey {
    SDL_GameControllerButton button;
    Qt::Key key;
};

constexpr TButtonKey kButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Qt::Key_Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Qt::Key_Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Qt::Key_Up},     {SDL_CONTROLLER_BUTTON_A, Qt::Key_Up},
    {SDL_CONTROLLER_BUTTON_B, Qt::Key_Up},           {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Qt::Key_Down},
    {SDL_CONTROLLER_BUTTON_START, Qt::Key_Space},    {SDL_CONTROLLER_BUTTON_BACK, Qt::Key_F2},
};

class WindowPads : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form = Open();
        ASSERT_FALSE(form->Closed());
        ASSERT_TRUE(form->Pads().Available()) << SDL_GetError();
        pad = Plug();
    }
    void TearDown() override {
        pads.clear();
        pad.reset();
        WindowTest::TearDown();
    }

    std::unique_ptr<TVirtualPad> Plug() {
        auto plugged = std::make_unique<TVirtualPad>();
        EXPECT_TRUE(plugged->Plugged()) << SDL_GetError();
        Poll();
        return plugged;
    }

    // A game in the given state, whose next new game makes the same shapes every time.
    void Prepare(TStart start) {
        TDravexBrikon *kt = form->kt;
        kt->SetSpeed(kSlow);
        kt->SeedRandom(5);
        kt->NewGame();
        switch (start) {
        case TStart::Running:
            break;
        case TStart::NoShapeInPlay:
            kt->Current().Active = false;
            break;
        case TStart::Paused:
            kt->Pause();
            break;
        case TStart::Over:
            kt->GameOver();
            break;
        }
        Idle(); // the actions take the new state
        kt->SeedRandom(9);
        stepsBefore = kt->StepCount();
    }

    TGameLook Look() const {
        TDravexBrikon *kt = form->kt;
        QString cells;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                cells += kt->Current().Cells[x][y].Filled ? 'b' : '.';
        return {kt->State(), kt->Current().Active, kt->Current().X, kt->Current().Y, cells,
                kt->TimerInterval(), kt->StepCount() - stepsBefore};
    }

    // Without the fall: until the release takes effect, a fast drop steps as often as real
    // time allows.
    TGameLook LookAfterRelease() const {
        TGameLook look = Look();
        look.y = 0;
        look.steps = 0;
        return look;
    }

    // A look at the pads by the test's own clock, which moves a millisecond a look: however
    // slow the build, a button held across a few looks does not repeat. The unit's timer looks
    // too, by real time, while the event loop runs.
    void Poll(int laterMs = 1) { form->Pads().Poll(padClock += laterMs); }

    void Press(TVirtualPad &which, SDL_GameControllerButton button, bool down) {
        which.Button(button, down);
        Poll();
    }
    void Press(SDL_GameControllerButton button, bool down) { Press(*pad, button, down); }

    // Lets the control's wait after a release pass: a press right after a release of the same
    // key is taken as the repeat of a held key.
    static void Settle() { QTest::qWait(100); }

    bool DropEnds() const {
        return QTest::qWaitFor([this] { return form->kt->TimerInterval() == kSlow; }, 5000);
    }

    long long stepsBefore = 0;
    std::int64_t padClock = 0;
    std::unique_ptr<TVirtualPad> pad;
    std::vector<std::unique_ptr<TVirtualPad>> pads;
};

TEST_F(WindowPads, EachButtonDoesWhatItsKeyDoesInEveryStateOfAGame) {
    for (const TStartCase &start : kStarts)
        for (const TButtonKey &c : kButtonKeys) {
            SCOPED_TRACE(testing::Message()
                         << start.name << ", " << SDL_GameControllerGetStringForButton(c.button));
            Prepare(start.start);
            const TGameLook before = Look();
            QTest::keyPress(static_cast<QWidget *>(nullptr), c.key); // as typed, to the focus
            const TGameLook keyDown = Look();
            QTest::keyRelease(static_cast<QWidget *>(nullptr), c.key);
            Settle();
            const TGameLook keyUp = LookAfterRelease();

            Prepare(start.start);
            ASSERT_EQ(Look(), before);
            Press(c.button, true);
            EXPECT_EQ(Look(), keyDown);
            Press(c.button, false);
            Settle();
            EXPECT_EQ(LookAfterRelease(), keyUp);
            // While a shape is in play every key acts, so the table compares real effects.
            if (start.start == TStart::Running) {
                EXPECT_NE(keyDown, before);
            }
        }
}

TEST_F(WindowPads, BeforeAnyGameStartDoesNothingAndBackStartsOne) {
    Press(SDL_CONTROLLER_BUTTON_START, true);
    Press(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_EQ(form->kt->State(), gsIdle);
    Press(SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_EQ(form->kt->State(), gsRunning);
    EXPECT_TRUE(form->kt->hasFocus());
}

TEST_F(WindowPads, TheFastDropLastsWhileDownIsHeldOnTheDpadOrTheStick) {
    struct THold {
        const char *name;
        void (*hold)(TVirtualPad &, bool);
    };
    const THold holds[] = {
        {"d-pad", [](TVirtualPad &p, bool on) { p.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, on); }},
        {"stick", [](TVirtualPad &p, bool on) { p.Stick(0, on ? 30000 : 0); }},
    };
    for (const THold &h : holds) {
        SCOPED_TRACE(h.name);
        Prepare(TStart::Running);
        h.hold(*pad, true);
        Poll();
        EXPECT_EQ(form->kt->TimerInterval(), TDravexBrikon::kFastDropInterval);
        h.hold(*pad, false);
        Poll();
        EXPECT_TRUE(DropEnds());
    }
}

// As with the keys: releasing another key while down is held ends the fast drop, and the held
// down's next repeat brings it back.
TEST_F(WindowPads, AnotherButtonReleasedWhileDownIsHeldEndsTheDropUntilItsNextRepeat) {
    Prepare(TStart::Running);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_TRUE(DropEnds());
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return form->kt->TimerInterval() == TDravexBrikon::kFastDropInterval; }, 5000));
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_TRUE(DropEnds());
}

// Counts the keys that reach anything while it lives.
class TKeyCounter : public QObject {
  public:
    TKeyCounter() { qApp->installEventFilter(this); }
    ~TKeyCounter() override { qApp->removeEventFilter(this); }
    int keys = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        const QEvent::Type t = event->type();
        if (t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride ||
            t == QEvent::Shortcut)
            ++keys;
        return false;
    }
};

TEST_F(WindowPads, NothingActsWhileTheWindowIsInactiveOrADialogOrMenuIsOpen) {
    struct TBlocker {
        const char *name;
        std::function<std::unique_ptr<QWidget>(QWidget *)> open;
    };
    const TBlocker blockers[] = {
        {"another window is active",
         [](QWidget *) {
             auto other = std::make_unique<QWidget>();
             other->show();
             other->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(other.get()));
             return other;
         }},
        {"a dialog is open",
         [](QWidget *window) -> std::unique_ptr<QWidget> {
             auto dialog = std::make_unique<QDialog>(window);
             dialog->open();
             EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
             return dialog;
         }},
        {"a menu is open",
         [](QWidget *window) -> std::unique_ptr<QWidget> {
             auto menu = std::make_unique<QMenu>(window);
             menu->addAction(QStringLiteral("Something"));
             menu->popup(window->geometry().center());
             EXPECT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
             return menu;
         }},
    };
    constexpr SDL_GameControllerButton kAll[] = {
        SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK};
    for (const TBlocker &b : blockers) {
        SCOPED_TRACE(b.name);
        Prepare(TStart::Running);
        const TGameLook before = Look();
        std::unique_ptr<QWidget> blocker = b.open(form.get());
        {
            TKeyCounter counter;
            for (SDL_GameControllerButton button : kAll)
                Press(button, true);
            Poll(5000); // long enough to repeat
            EXPECT_EQ(counter.keys, 0);
        }
        EXPECT_EQ(Look(), before);
        blocker.reset();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true); // still held: not pressed anew
        EXPECT_EQ(Look(), before);
        for (SDL_GameControllerButton button : kAll)
            Press(button, false);
        Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        EXPECT_EQ(form->kt->Current().X, before.x - 1);
        Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
        Settle();
    }
}

// Another window taking the focus, or a dialog, slows the pads' looks; the window's return
// brings their quick pace back at once.
TEST_F(WindowPads, ThePadsLookOftenOnlyWhileTheWindowCanTakeTheirCommands) {
    EXPECT_EQ(form->Pads().PollInterval(), TPadInput::kPadPollMs);
    auto other = std::make_unique<QWidget>();
    other->show();
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
    QCoreApplication::sendPostedEvents(); // no timer's turn: the change of focus alone
    EXPECT_EQ(form->Pads().PollInterval(), TPadInput::kRefusedPollMs);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(form->Pads().PollInterval(), TPadInput::kPadPollMs);
    other.reset();

    auto dialog = std::make_unique<QDialog>(form.get());
    dialog->open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return form->Pads().PollInterval() == TPadInput::kRefusedPollMs; }));
    dialog.reset();
    form->activateWindow(); // as a window manager does when a dialog closes; offscreen does not
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return form->Pads().PollInterval() == TPadInput::kPadPollMs; }));
}

TEST_F(WindowPads, PadsPluggedInAndPulledOutDuringAGame) {
    Prepare(TStart::Running);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(form->kt->TimerInterval(), TDravexBrikon::kFastDropInterval);
    pad->Unplug(); // while down is held
    Poll();
    EXPECT_EQ(form->Pads().PadCount(), 0);
    EXPECT_TRUE(DropEnds());
    const int x = form->kt->Current().X;
    pads.push_back(Plug());
    EXPECT_EQ(form->Pads().PadCount(), 1);
    Press(*pads.back(), SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(form->kt->Current().X, x - 1);
    EXPECT_EQ(form->kt->State(), gsRunning);
}

TEST_F(WindowPads, TwoPadsPlayTogether) {
    pads.push_back(Plug());
    TVirtualPad &second = *pads.back();
    EXPECT_EQ(form->Pads().PadCount(), 2);
    Prepare(TStart::Running);
    const int x = form->kt->Current().X;
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Press(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Press(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    Press(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(form->kt->Current().X, x + 1);
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    Press(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    Press(SDL_CONTROLLER_BUTTON_START, true);
    Press(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_EQ(form->kt->State(), gsPaused);
    Settle();
    Press(second, SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(form->kt->State(), gsRunning);
}

// Nothing here asks for the pads: once the first frame is painted they find a device there that
// may be a pad, start by themselves, and find the pad that was plugged in before.
TEST_F(WindowTest, APadPluggedInBeforeTheStartActsOnceTheFirstFrameIsPainted) {
    QTemporaryDir devices;
    QFile device(QDir(devices.path()).filePath("event0"));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    TVirtualPad early;
    ASSERT_TRUE(early.Plugged()) << SDL_GetError();
    form = Open(devices.path());
    ASSERT_FALSE(form->Closed());
    QTest::qWait(200); // the first look, by the unit's own timer
    early.Button(SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->kt->State() == gsRunning; }, 5000));
    early.Button(SDL_CONTROLLER_BUTTON_BACK, false);
}

} // namespace
