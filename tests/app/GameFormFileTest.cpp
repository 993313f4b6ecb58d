// The window through its settings file: what a first start writes, what a restart keeps, and
// what becomes of files that cannot be read or written.

#include "StreamDump.h"
#include "WindowFixture.h"

#include "app/window/ClientArea.h"
#include "app/settings/WindowFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The file a first start writes when closed at once, below the window's own position.
const char *const kFirstStartBody = R"(  AutoSize = True
  BorderStyle = bsToolWindow
  Caption = 'Dravex Brikon'
  ClientHeight = 352
  ClientWidth = 230
  Color = clBlack
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Menu = mn
  OldCreateOrder = False
  Position = poScreenCenter
  Visible = True
  OnClose = FormClose
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object kt: TDravexBrikon
    Left = 0
    Top = 0
    Width = 10
    Height = 22
    Background.Angle = -150
    Background.Color1 = clBlack
    Background.Color2 = 4605510
    GameScore = 0
    BlockSize = 16
    Speed = 500
    LinesDown = 0
    Separator = clGray
    Gradient = True
    HighlightPath = True
    FramedBlock = True
    txtScore = 'Score'
    txtStart = 'Press "F2" key to start'
    txtPaused = 'Paused'
    txtOver = 'Game Over!'
    txtNext = 'Next shape:'
    sndBlock = 'sndBlock.mp3'
    sndLine = 'sndLine.mp3'
    sndGameOver = 'sndOver.mp3'
    PlaySound = True
    FigColorSet = fcsBright
    OnGameOver = ktGameOver
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Tahoma'
    Font.Style = []
  end
  object mn: TMainMenu
    Left = 72
    Top = 200
    object File1: TMenuItem
      Caption = 'File'
      object NewGame1: TMenuItem
        Caption = 'New Game'
        ShortCut = 113
        OnClick = NewGame1Click
      end
      object EndGame1: TMenuItem
        Action = acEnd
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object Top10: TMenuItem
        Caption = 'Top10 players'
        ShortCut = 123
        OnClick = Top10Click
      end
      object Exit1: TMenuItem
        Caption = 'Exit'
        ShortCut = 121
        OnClick = Exit1Click
      end
    end
    object Settings1: TMenuItem
      Caption = 'Settings'
      object Pause1: TMenuItem
        Action = acPause
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object Speed1: TMenuItem
        Caption = 'Speed'
        object N011: TMenuItem
          AutoCheck = True
          Caption = '0.1'
          RadioItem = True
          OnClick = N011Click
        end
        object N0251: TMenuItem
          AutoCheck = True
          Caption = '0.25'
          RadioItem = True
          OnClick = N0251Click
        end
        object N051: TMenuItem
          AutoCheck = True
          Caption = '0.5'
          Checked = True
          RadioItem = True
          OnClick = N051Click
        end
        object N0751: TMenuItem
          AutoCheck = True
          Caption = '0.75'
          RadioItem = True
          OnClick = N0751Click
        end
        object N11: TMenuItem
          AutoCheck = True
          Caption = '1'
          RadioItem = True
          OnClick = N11Click
        end
      end
      object Blocksize1: TMenuItem
        Caption = 'Block size'
        object N81: TMenuItem
          AutoCheck = True
          Caption = '8'
          RadioItem = True
          OnClick = N81Click
        end
        object N161: TMenuItem
          AutoCheck = True
          Caption = '16'
          Checked = True
          RadioItem = True
          OnClick = N161Click
        end
        object N241: TMenuItem
          AutoCheck = True
          Caption = '24'
          RadioItem = True
          OnClick = N241Click
        end
      end
      object ShapesColorSet1: TMenuItem
        Caption = 'Shapes color set'
        object Brighter1: TMenuItem
          AutoCheck = True
          Caption = 'Brighter'
          RadioItem = True
          OnClick = Brighter1Click
        end
        object Bright1: TMenuItem
          AutoCheck = True
          Caption = 'Bright'
          Checked = True
          RadioItem = True
          OnClick = Bright1Click
        end
        object Dark1: TMenuItem
          AutoCheck = True
          Caption = 'Dark'
          RadioItem = True
          OnClick = Dark1Click
        end
        object Fullyrandom1: TMenuItem
          AutoCheck = True
          Caption = 'Fully random'
          RadioItem = True
          OnClick = Fullyrandom1Click
        end
      end
      object Shapeswithgradient1: TMenuItem
        AutoCheck = True
        Caption = 'Shapes with gradient'
        Checked = True
        OnClick = Shapeswithgradient1Click
      end
      object Framedblocks1: TMenuItem
        AutoCheck = True
        Caption = 'Framed blocks'
        Checked = True
        OnClick = Framedblocks1Click
      end
      object Highlightshapepath1: TMenuItem
        AutoCheck = True
        Caption = 'Highlight shape path'
        Checked = True
        OnClick = Highlightshapepath1Click
      end
      object Backgroundcolor1: TMenuItem
        Caption = 'Background color set'
        object Black1: TMenuItem
          AutoCheck = True
          Caption = 'Black'
          Checked = True
          RadioItem = True
          OnClick = Black1Click
        end
        object Maroon1: TMenuItem
          AutoCheck = True
          Caption = 'Maroon'
          RadioItem = True
          OnClick = Maroon1Click
        end
        object Green1: TMenuItem
          AutoCheck = True
          Caption = 'Green'
          RadioItem = True
          OnClick = Green1Click
        end
        object Navy1: TMenuItem
          AutoCheck = True
          Caption = 'Navy'
          RadioItem = True
          OnClick = Navy1Click
        end
      end
      object Playsounds1: TMenuItem
        AutoCheck = True
        Caption = 'Play sounds'
        Checked = True
        OnClick = Playsounds1Click
      end
    end
    object About1: TMenuItem
      Caption = 'About'
      ShortCut = 112
      OnClick = About1Click
    end
  end
  object acts: TActionList
    Left = 40
    Top = 200
    object acPause: TAction
      Caption = 'Pause'
      Enabled = False
      ShortCut = 32
      OnExecute = acPauseExecute
      OnUpdate = acPauseUpdate
    end
    object acEnd: TAction
      Caption = 'Finish Game'
      Enabled = False
      OnExecute = acEndExecute
      OnUpdate = acPauseUpdate
    end
  end
end
)";

// Adds nothing to the base fixture. Deriving it gives these tests a suite name of their own, so
// they can be run with the filter WindowFile.* apart from the tests that use WindowTest directly.
class WindowFile : public WindowTest {};

// Checks the file in two layers: first the raw bytes of the wrapper around the stream, then the
// stream itself turned into text. A wrong header would not show in the text, and a wrong property
// would be hard to find in the bytes.
TEST_F(WindowFile, FirstStartWritesTheWholeDescribedWindow) {
    form = Open();
    Idle();
    // Left and Top depend on the screen the test runs on, so they are taken from the live window
    // before it closes and put in front of the fixed text. Anything else that varied between
    // machines would make the last comparison fail.
    const QString position =
        QStringLiteral("object GameForm: TGameForm\n  Left = %1\n  Top = %2\n")
            .arg(form->Left())
            .arg(form->Top());
    ASSERT_TRUE(form->close());
    const QByteArray file = ReadFile(kRes);

    // Three bytes, nine letters and three bytes make the 15 bytes compared below. The length field
    // follows at offsets 15 to 18, and the stream starts at 19.
    const QByteArray header = QByteArray::fromHex("ff0a00") + "TGAMEFORM" +
                              QByteArray::fromHex("003010");
    EXPECT_EQ(file.left(15), header);
    // The length is little-endian: bytes 34 12 00 00 give 0x1234, or 4660. Each byte goes through
    // quint8 because a plain char may be signed, and 0x90 would then spread ones over the higher
    // bits. The top byte is widened to quint32 before its shift, to keep it out of the sign bit of
    // an int.
    const quint32 streamLength = quint8(file[15]) | quint8(file[16]) << 8 |
                                 quint8(file[17]) << 16 | quint32(quint8(file[18])) << 24;
    EXPECT_EQ(streamLength, quint32(file.size() - 19));
    // The signature that opens a binary Delphi component stream.
    EXPECT_EQ(file.mid(19, 4), "TPF0");

    // Compared as std::string so that a mismatch is printed as readable text, with the differing
    // lines.
    EXPECT_EQ(DumpSettingsFile(file).toStdString(),
              (position + QString::fromUtf8(kFirstStartBody)).toStdString());
}

// Each click moves a setting away from its first-start value (16, 500, black, framed), so a
// restart that fell back to the defaults would fail here.
TEST_F(WindowFile, SettingsSurviveARestartWithTheirMarksAndTheClientSize) {
    form = Open();
    Click("Settings/Block size/24");
    Click("Settings/Speed/0.25");
    Click("Settings/Background color set/Navy");
    // This item toggles and starts checked, so one click turns the frames off. A second click
    // would bring back the default and prove nothing.
    Click("Settings/Framed blocks");
    Click("File/New Game");
    form->kt->SetGameScore(123); // a game on at closing
    Restart();

    EXPECT_EQ(form->kt->BlockSize(), 24);
    EXPECT_EQ(form->kt->Speed(), 250);
    EXPECT_EQ(form->kt->Background()->Color1(), clNavy);
    // One menu choice sets both ends of the background, and both must come back: a first start has
    // 4605510 here.
    EXPECT_EQ(form->kt->Background()->Color2(), 0x4F0000u);
    EXPECT_FALSE(form->kt->FramedBlock());
    EXPECT_EQ(form->kt->GameScore(), 0) << "a score saved during a game is not carried over";
    EXPECT_EQ(form->kt->State(), gsIdle);
    // The file keeps a mark apart from the value it stands for: BlockSize belongs to kt, Checked
    // to the menu item. One could be restored without the other, so both are tested, and the old
    // default of each radio group must have lost its mark.
    for (const char *path : {"Settings/Block size/24", "Settings/Speed/0.25",
                             "Settings/Background color set/Navy"})
        EXPECT_TRUE(MenuAction(path)->isChecked()) << path;
    for (const char *path : {"Settings/Block size/16", "Settings/Speed/0.5",
                             "Settings/Background color set/Black", "Settings/Framed blocks"})
        EXPECT_FALSE(MenuAction(path)->isChecked()) << path;
    // The same marks, read from the form's own items, under the names the file uses for them.
    EXPECT_TRUE(form->N241->Checked());
    EXPECT_FALSE(form->N161->Checked());
    // The height is 22 rows of 24 pixels, 528, where block size 16 gave 352. The width grows from
    // 230 to 342, which is 14 blocks plus 6 pixels in both cases. The widget, the form's
    // properties and the control filling the window must all agree.
    EXPECT_EQ(form->ClientArea()->size(), QSize(342, 528));
    EXPECT_EQ(form->ClientWidth(), 342);
    EXPECT_EQ(form->ClientHeight(), 528);
    EXPECT_EQ(form->kt->geometry(), QRect(0, 0, 342, 528));
}

// Compares two closes with nothing changed between them. The choices differ from the defaults, so
// the stream being repeated is not simply that of a first start.
TEST_F(WindowFile, SaveLoadSaveGivesTheSameBytes) {
    form = Open();
    Click("Settings/Block size/8");
    Click("Settings/Speed/1");
    Click("Settings/Shapes color set/Fully random");
    Click("Settings/Background color set/Maroon");
    Click("Settings/Highlight shape path");
    Click("Settings/Play sounds");
    Click("File/New Game"); // the control has had the focus: ActiveControl is stored
    Idle();
    Click("File/Finish Game");
    // A window is centred for the size it opens with; one that changed its size since it opened
    // closes at another place. So the round trip starts from a window that opened this way.
    Restart();
    // At block size 8 the 22 rows take 176 pixels instead of 352, so a window centred at that size
    // has its top about 88 pixels lower than one centred at 16.
    Idle();
    ASSERT_TRUE(form->close());
    const QByteArray first = ReadFile(kRes);
    // A first start's file has no such line. Without this check the comparison below could pass
    // while never covering the property.
    EXPECT_TRUE(DumpSettingsFile(first).contains("  ActiveControl = kt\n"));

    form = Open();
    Idle();
    ASSERT_TRUE(form->close());
    // In hex, a failed comparison of binary data stays printable.
    EXPECT_EQ(ReadFile(kRes).toHex().toStdString(), first.toHex().toStdString());
}

// Every case goes through two starts: one that meets the bad file, reports it, deletes it and
// ends, and one that finds no file and opens with the defaults.
TEST_F(WindowFile, ADamagedOrForeignFileIsDeletedAndTheProgramEnds) {
    QObject foreign; // a window of no components at all
    foreign.setObjectName(QStringLiteral("GameForm"));
    // A well-formed resource whose root has the expected name but holds nothing, so it can only be
    // turned down for what it lacks, not for its format.
    const QByteArray foreignFile = WriteWindowResource(&foreign, TComponentClasses());
    form = Open();
    ASSERT_TRUE(form->close());
    const QByteArray good = ReadFile(kRes);
    // The window must be gone before the cases put their own bytes in its file's place.
    form.reset();

    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"first byte not 0xFF", QByteArray("TPF0 is not enough")},
        {"empty", QByteArray()},
        {"cut short", good.left(good.size() / 2)},
        {"an unknown property", QByteArray(good).replace("PixelsPerInch", "PixelsPerFoot")},
        {"no game control", foreignFile},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared once per case and not between its two starts, so the count of 1 further down
        // also shows that the second start had nothing to report.
        log->messages.clear();
        WriteFile(kRes, c.bytes);
        form = Open();
        // A failed start still returns a form object, so callers have to ask Closed() before using
        // it.
        EXPECT_TRUE(form->Closed());
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(log->messages, QStringList{QStringLiteral("Error. Please restart...")});
        // If the bad file stayed, the next start would meet it again and end the same way.
        EXPECT_FALSE(QFile::exists(kRes));
        form.reset();
        EXPECT_FALSE(QFile::exists(kRes)) << "nothing is written at the failed window's end";

        form = Open(); // the next start uses the description
        EXPECT_FALSE(form->Closed());
        EXPECT_EQ(form->kt->BlockSize(), 16);
        EXPECT_EQ(log->messages.size(), 1);
        form.reset();
    }
}

TEST_F(WindowFile, ACloseThatCannotWriteKeepsTheWindowOpenAndTheNextCloseTriesAgain) {
    // A folder of that name blocks the write even for a user whom file permissions would not stop.
    ASSERT_TRUE(QDir().mkdir(kRes)); // a folder where the file should go
    form = Open();
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->Closed());
    // Counted from the start of the test, so opening with the folder in place must have passed
    // without a message too.
    ASSERT_EQ(log->messages.size(), 1);
    EXPECT_TRUE(log->messages[0].startsWith(QStringLiteral("Cannot create file")))
        << log->messages[0].toStdString();

    // rmdir removes only an empty folder, so its success also shows that the failed save left
    // nothing inside. The same window is then closed again, without a restart.
    ASSERT_TRUE(QDir().rmdir(kRes));
    Click("File/Exit"); // Exit closes exactly as the close button does
    EXPECT_TRUE(form->Closed());
    EXPECT_FALSE(form->isVisible());
    // Reading the file back as text shows that the second close wrote a real settings file and not
    // just an empty one.
    EXPECT_TRUE(DumpSettingsFile(ReadFile(kRes)).startsWith("object GameForm: TGameForm"));
}

} // namespace
