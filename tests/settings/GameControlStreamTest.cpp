// The game control as the settings file holds it: its stored properties, their tags, and a
// round trip of its settings and its handler.
#include "StreamBytes.h"

#include "app/settings/ResourceHeader.h"
#include "app/settings/WindowFile.h"
#include "game/control/DravexBrikon.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "GameControlStreamTest.h"

namespace {

// The reader creates components by class name and hands over the parent as a QObject, while the
// control's constructor takes a QWidget, hence the cast.
TComponentClasses GameClasses() {
    TComponentClasses classes;
    classes.Add("TDravexBrikon", [](QObject *parent) -> QObject * {
        return new TDravexBrikon(qobject_cast<QWidget *>(parent));
    });
    return classes;
}

// Drops the resource header, so that searches and position comparisons see the component stream
// alone.
QByteArray StreamOf(TGameHolder &form) {
    QByteArray file = WriteWindowResource(&form, GameClasses());
    return file.sliced(SkipResourceHeader(file));
}

// The control as the window first holds it.
void SetUpAsStored(TDravexBrikon *kt) {
    // This name is stored with the control and identifies it when the file is read back.
    kt->setObjectName("kt");
    kt->Background()->SetAngle(-150);
    kt->Background()->SetColor2(0x464646);
    kt->SetsndBlock("sndBlock.mp3");
    kt->SetsndLine("sndLine.mp3");
    kt->SetsndGameOver("sndOver.mp3");
    kt->Font()->SetName("Tahoma");
    // The handler is bound by name on the parent, so the control must have been created inside the
    // form. The stream stores that name, which is looked up again on the window being loaded.
    kt->SetOnGameOver(TNotifyEvent::Bind(kt->parent(), "ktGameOver"));
}

TEST(GameControlStream, WritesEveryPropertyWithTheSmallestTag) {
    TGameHolder form;
    auto *kt = new TDravexBrikon(&form);
    SetUpAsStored(kt);
    const QByteArray stream = StreamOf(form);
    // An integer takes the shortest signed form that holds it: tag 2 for one byte, 3 for two, 4
    // for four, low byte first. So -150 is 0xFF6A under tag 3, and -11 is 0xF5 under tag 2.
    // Colours with a known name are written as identifiers, others as integers. Tag 6 puts a
    // one-byte length before the text, 23 for the start message.
    for (const QByteArray &entry : {
             Entry("Width", Bytes({2, 10})),
             Entry("Height", Bytes({2, 22})),
             Entry("Background.Angle", Bytes({3, 0x6A, 0xFF})),
             Entry("Background.Color1", Ident("clBlack")),
             Entry("Background.Color2", Bytes({4, 0x46, 0x46, 0x46, 0x00})),
             Entry("GameScore", Bytes({2, 0})),
             Entry("BlockSize", Bytes({2, 16})),
             Entry("Speed", Bytes({3, 0xF4, 0x01})),
             Entry("Separator", Ident("clGray")),
             Entry("Gradient", Bytes({9})),
             Entry("txtStart", Bytes({6, 23}) + "Press \"F2\" key to start"),
             Entry("sndGameOver", Bytes({6, 11}) + "sndOver.mp3"),
             Entry("FigColorSet", Ident("fcsBright")),
             Entry("OnGameOver", Ident("ktGameOver")),
             Entry("Font.Charset", Ident("DEFAULT_CHARSET")),
             Entry("Font.Color", Ident("clWhite")),
             Entry("Font.Height", Bytes({2, 0xF5})),
             Entry("Font.Name", Bytes({6, 6}) + "Tahoma"),
             Entry("Font.Style", Bytes({11, 0})),
         })
        EXPECT_TRUE(stream.contains(entry)) << entry.toHex(' ').toStdString();
    EXPECT_FALSE(HasProperty(stream, "OnScore")) << "unassigned events stay out";
    EXPECT_FALSE(HasProperty(stream, "Visible")) << "it has its default";
    // The order of the entries is fixed as well: the size comes before the nested Background
    // settings, and FigColorSet before those of Font.
    EXPECT_LT(stream.indexOf(Short("Height")), stream.indexOf(Short("Background.Angle")));
    EXPECT_LT(stream.indexOf(Short("FigColorSet")), stream.indexOf(Short("Font.Charset")));
}

TEST(GameControlStream, ReadsBackEverySettingAndItsHandler) {
    TGameHolder saved;
    auto *kt = new TDravexBrikon(&saved);
    SetUpAsStored(kt);
    // These values differ from the ones the test above finds in the stream, such as 16 for
    // BlockSize and 500 for Speed, so a property that was not read back would show up as its old
    // value.
    kt->SetBlockSize(24);
    kt->SetSpeed(100);
    kt->SetGradient(false);
    kt->SetFigColorSet(fcsDark);
    kt->Background()->SetColor1(clMaroon);
    // 64 fits in one signed byte, so Color2 now goes out under tag 2, where 0x464646 needed tag 4.
    kt->Background()->SetColor2(64);
    // The accented letters check that text outside ASCII survives the round trip.
    kt->SettxtPaused(QString::fromUtf8("Pause \u00e9t\u00e9"));
    kt->SetGameScore(1234);
    const QByteArray file = WriteWindowResource(&saved, GameClasses());
    EXPECT_TRUE(file.contains(Entry("Background.Color1", Ident("clMaroon"))));
    EXPECT_TRUE(file.contains(Entry("Background.Color2", Bytes({2, 64}))));

    TGameHolder loaded;
    ReadWindowResource(file, &loaded, GameClasses());
    TDravexBrikon *back = loaded.kt();
    ASSERT_NE(back, nullptr);
    // The control must belong to the window it was read into, which then also deletes it.
    EXPECT_EQ(back->parent(), &loaded);
    EXPECT_EQ(back->BlockSize(), 24);
    EXPECT_EQ(back->Speed(), 100);
    EXPECT_FALSE(back->Gradient());
    EXPECT_EQ(back->FigColorSet(), fcsDark);
    EXPECT_EQ(back->Background()->Color1(), clMaroon);
    EXPECT_EQ(back->Background()->Color2(), 64u);
    EXPECT_EQ(back->Background()->Angle(), -150);
    EXPECT_EQ(back->txtPaused(), kt->txtPaused());
    EXPECT_EQ(back->GameScore(), 1234);
    EXPECT_EQ(back->sndLine(), "sndLine.mp3");
    // Equal bytes from a second write cover the properties not compared one by one above. Hex text
    // makes a mismatch readable in the failure message.
    EXPECT_EQ(WriteWindowResource(&loaded, GameClasses()).toHex(' ').toStdString(),
              file.toHex(' ').toStdString());
    back->SetSpeed(100000);
    back->NewGame();
    // Equal bytes show only that the handler's name survived. Ending a game shows that the name
    // was bound to the loaded form, and that the handler runs exactly once.
    back->GameOver();
    EXPECT_EQ(loaded.gameOvers, 1);
}

} // namespace
