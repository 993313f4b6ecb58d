// The window as built at a first start, and every settings command with its marks.

#include "WindowFixture.h"

#include "app/window/ClientArea.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QScreen>

#include <functional>

namespace {

// Checks the window's menus against the game control behind them: first the values, marks and size
// of a fresh start, then what each settings command changes. The tests click items by their menu
// path, read the value back from the control and compare the item's mark with it. Each test gets a
// newly opened window, so the first-start values are the starting point of every one, and some
// tests rely on them to make the first click a real change.
class WindowSettings : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form = Open();
    }
};

TEST_F(WindowSettings, FirstStartHasTheDescribedValuesMarksAndSize) {
    TDravexBrikon *kt = form->kt;
    EXPECT_EQ(kt->BlockSize(), 16);
    EXPECT_EQ(kt->Speed(), 500);
    EXPECT_EQ(kt->FigColorSet(), fcsBright);
    EXPECT_TRUE(kt->Gradient() && kt->FramedBlock() && kt->HighlightPath() && kt->PlaySound());
    EXPECT_EQ(kt->Background()->Color1(), clBlack);
    EXPECT_EQ(kt->Background()->Color2(), 0x464646u);
    EXPECT_EQ(kt->Background()->Angle(), -150);
    EXPECT_EQ(kt->sndBlock(), "sndBlock.mp3");

    EXPECT_EQ(form->windowTitle(), "Dravex Brikon");
    // At block size 16 the width is 14 * 16 + 6 = 230 and the height 22 * 16 = 352. The control
    // fills this area exactly.
    EXPECT_EQ(form->ClientArea()->size(), QSize(230, 352));
    EXPECT_EQ(kt->geometry(), QRect(0, 0, 230, 352));
    // Equal minimum and maximum sizes are what fixes a window's size in Qt.
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "no resizing";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect screen = form->screen()->availableGeometry();
    // One pixel of slack, because the centre of a rectangle is rounded to whole pixels and the two
    // roundings can differ.
    EXPECT_LE(std::abs(form->frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(form->frameGeometry().center().y() - screen.center().y()), 1);

    const QStringList marked = {"Settings/Speed/0.5",
                                "Settings/Block size/16",
                                "Settings/Shapes color set/Bright",
                                "Settings/Shapes with gradient",
                                "Settings/Framed blocks",
                                "Settings/Highlight shape path",
                                "Settings/Background color set/Black",
                                "Settings/Play sounds"};
    // The rest of each radio group, and two plain commands that must not carry a mark at all.
    const QStringList unmarked = {
        "Settings/Speed/0.1",  "Settings/Speed/0.25",  "Settings/Speed/0.75",
        "Settings/Speed/1",    "Settings/Block size/8", "Settings/Block size/24",
        "Settings/Shapes color set/Brighter", "Settings/Shapes color set/Dark",
        "Settings/Shapes color set/Fully random", "Settings/Background color set/Maroon",
        "Settings/Background color set/Green", "Settings/Background color set/Navy",
        "File/New Game", "File/Exit"};
    for (const QString &path : marked) {
        // Stops the test at a path that is not in the menu, before the next line would use a null
        // pointer.
        ASSERT_NE(MenuAction(path), nullptr) << path.toStdString();
        EXPECT_TRUE(MenuAction(path)->isCheckable() && MenuAction(path)->isChecked())
            << path.toStdString();
    }
    for (const QString &path : unmarked) {
        ASSERT_NE(MenuAction(path), nullptr) << path.toStdString();
        EXPECT_FALSE(MenuAction(path)->isChecked()) << path.toStdString();
    }
    // Radio items share an action group, which keeps one of them marked; a check item belongs to
    // none, so it can be turned off by itself.
    EXPECT_TRUE(MenuAction("Settings/Speed/0.5")->actionGroup() != nullptr) << "a radio mark";
    EXPECT_TRUE(MenuAction("Settings/Play sounds")->actionGroup() == nullptr) << "a check mark";
}

TEST_F(WindowSettings, MenuCarriesEveryCommandWithItsKey) {
    // An empty key means the command must have no shortcut. About is a path of one part because it
    // sits on the menu bar itself.
    const struct {
        const char *path;
        QKeySequence key;
    } commands[] = {
        {"File/New Game", Qt::Key_F2},       {"File/Finish Game", {}},
        {"File/Top10 players", Qt::Key_F12}, {"File/Exit", Qt::Key_F10},
        {"Settings/Pause", Qt::Key_Space},   {"About", Qt::Key_F1},
        {"File/Watch last game", {}},        {"File/Save last game as...", {}},
    };
    for (const auto &c : commands) {
        QAction *action = MenuAction(c.path);
        ASSERT_NE(action, nullptr) << c.path;
        EXPECT_EQ(action->shortcut(), c.key) << c.path;
        // No submenu: the item is a command that can be clicked, which matters most for About,
        // standing between real menus on the bar.
        EXPECT_EQ(action->menu(), nullptr) << c.path;
    }
    EXPECT_EQ(MenuAction("File/Pause"), nullptr);
    EXPECT_FALSE(MenuAction("Settings/Pause")->autoRepeat()) << "a held Space pauses once";
    const QList<QAction *> file = MenuAction("File")->menu()->actions();
    // Six commands and one separator. A new item in this menu changes this count and may move the
    // separator from index 2.
    ASSERT_EQ(file.size(), 7);
    EXPECT_TRUE(file[2]->isSeparator());
    EXPECT_EQ(file.back(), MenuAction("File/Exit")) << "the last game's items stand above Exit";
    QStringList bar;
    for (QAction *action : form->menuBar()->actions())
        bar.append(action->text());
    // The texts carry the ampersands that mark their access keys, while the paths given to
    // MenuAction leave them out.
    EXPECT_EQ(bar, (QStringList{"&File", "&Settings", "&About"}));
}

// Each settings command: the value it gives the game control, read back.
struct TSettingCase {
    const char *path;
    // Takes the control as a parameter, so the table can be built without a window and each check
    // reads the value at the moment it is called.
    std::function<bool(TDravexBrikon *)> applied;
};

TEST_F(WindowSettings, EverySettingsCommandSetsItsValueAndMovesItsMark) {
    // In each group the value of a first start comes last, so every click is a real change and
    // none passes because the value was already there. It also leaves the settings as they were. A
    // speed label times 1000 is the control's value: 0.25 gives 250.
    const TSettingCase cases[] = {
        {"Settings/Speed/0.1", [](auto *kt) { return kt->Speed() == 100; }},
        {"Settings/Speed/0.25", [](auto *kt) { return kt->Speed() == 250; }},
        {"Settings/Speed/0.75", [](auto *kt) { return kt->Speed() == 750; }},
        {"Settings/Speed/1", [](auto *kt) { return kt->Speed() == 1000; }},
        {"Settings/Speed/0.5", [](auto *kt) { return kt->Speed() == 500; }},
        {"Settings/Block size/8", [](auto *kt) { return kt->BlockSize() == 8; }},
        {"Settings/Block size/24", [](auto *kt) { return kt->BlockSize() == 24; }},
        {"Settings/Block size/16", [](auto *kt) { return kt->BlockSize() == 16; }},
        {"Settings/Shapes color set/Brighter",
         [](auto *kt) { return kt->FigColorSet() == fcsBrighter; }},
        {"Settings/Shapes color set/Dark", [](auto *kt) { return kt->FigColorSet() == fcsDark; }},
        {"Settings/Shapes color set/Fully random",
         [](auto *kt) { return kt->FigColorSet() == fcsFullyRandom; }},
        {"Settings/Shapes color set/Bright",
         [](auto *kt) { return kt->FigColorSet() == fcsBright; }},
        {"Settings/Background color set/Maroon",
         [](auto *kt) {
             // Colours hold red in the lowest byte: 0x40 is a dark red, and the green and navy
             // cases below have their second colour in the middle and the high byte.
             return kt->Background()->Color1() == clMaroon && kt->Background()->Color2() == 0x40;
         }},
        {"Settings/Background color set/Green",
         [](auto *kt) {
             return kt->Background()->Color1() == clGreen && kt->Background()->Color2() == 0x4000;
         }},
        {"Settings/Background color set/Navy",
         [](auto *kt) {
             return kt->Background()->Color1() == clNavy &&
                    kt->Background()->Color2() == 0x4F0000;
         }},
        {"Settings/Background color set/Black",
         [](auto *kt) {
             return kt->Background()->Color1() == clBlack &&
                    kt->Background()->Color2() == 0x464646 && kt->Background()->Angle() == -150;
         }},
    };
    for (const TSettingCase &c : cases) {
        SCOPED_TRACE(c.path);
        Click(c.path);
        EXPECT_TRUE(c.applied(form->kt));
        QAction *clicked = MenuAction(c.path);
        EXPECT_TRUE(clicked->isChecked());
        // Counts the marks in the whole group, so an old mark left behind fails just as a missing
        // one does. The loop needs a group, so items without one cannot be added to this table.
        int marks = 0;
        for (QAction *sibling : clicked->actionGroup()->actions())
            marks += sibling->isChecked() ? 1 : 0;
        EXPECT_EQ(marks, 1);
    }
}

TEST_F(WindowSettings, BlockSizeChangesResizeTheClientArea) {
    // Sizes follow 14 blocks plus 6 across and 22 blocks down: 14 * 24 + 6 = 342 and 22 * 24 =
    // 528, or 118 and 176 at size 8. The start is at 16, so 24 comes first and each click really
    // resizes.
    const struct {
        const char *path;
        QSize client;
    } cases[] = {{"Settings/Block size/24", {342, 528}},
                 {"Settings/Block size/8", {118, 176}},
                 {"Settings/Block size/16", {230, 352}}};
    for (const auto &c : cases) {
        Click(c.path);
        EXPECT_EQ(form->ClientArea()->size(), c.client) << c.path;
        EXPECT_EQ(form->centralWidget()->geometry().size(), c.client) << c.path;
        // Only the width is compared, because the height of the window also takes in the menu bar.
        EXPECT_EQ(form->size().width(), c.client.width()) << c.path;
    }
}

TEST_F(WindowSettings, AClickOnTheMarkedRadioItemKeepsItsMarkAndAppliesItAgain) {
    // Set behind the menu's back to a value no item stands for. Qt does not report a change of
    // mark when the marked item of a group is clicked, so the return to 500 shows that the command
    // runs on the click itself.
    form->kt->SetSpeed(123);
    Click("Settings/Speed/0.5");
    EXPECT_EQ(form->kt->Speed(), 500);
    EXPECT_TRUE(form->N051->Checked());
    EXPECT_TRUE(MenuAction("Settings/Speed/0.5")->isChecked());
}

TEST_F(WindowSettings, CheckItemsFlipTheSettingAndTheMarkTogether) {
    // All four settings are on at a first start, which is what the order of the expected values
    // below depends on.
    const TSettingCase cases[] = {
        {"Settings/Shapes with gradient", [](auto *kt) { return kt->Gradient(); }},
        {"Settings/Framed blocks", [](auto *kt) { return kt->FramedBlock(); }},
        {"Settings/Highlight shape path", [](auto *kt) { return kt->HighlightPath(); }},
        {"Settings/Play sounds", [](auto *kt) { return kt->PlaySound(); }},
    };
    for (const TSettingCase &c : cases) {
        SCOPED_TRACE(c.path);
        // The first click turns the setting off and the second turns it on again. Value and mark
        // are checked after each, so one that flips without the other is caught.
        for (bool expected : {false, true}) {
            Click(c.path);
            EXPECT_EQ(c.applied(form->kt), expected);
            EXPECT_EQ(MenuAction(c.path)->isChecked(), expected);
        }
    }
}

} // namespace
