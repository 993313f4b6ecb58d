/*
 * Checks the picture the control composes: pixels and areas are compared with its background
 * image, and blocks with ones drawn here by DrawBlock. The Painting tests look at what a given
 * state or setting shows. The PaintingAfter tests paint a game, change something, paint again, and
 * compare the result with a second control that copies the same state and paints it from scratch,
 * and with the window's backing store. Both fixtures need a shown window with its events
 * processed, since the background to paint on comes with the first size message.
 */
#include "GameFixture.h"

#include "game/picture/BlockDrawing.h"
#include "graphics/FontFaces.h"
#include "graphics/Pixels.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QTranslator>

#include <functional>
#include <string>

namespace {

// The pixel numbers in these tests hold for the default layout: blocks of 16, a board of 10 by 22
// cells, the separator at x = 160 and the next shape from x = 163, y = 18.
class Painting : public GameFixture {
  protected:
    void SetUp() override {
        window.show(); // the size rule and the background come with the first size message
        QCoreApplication::processEvents();
        // A fatal failure in SetUp keeps the test body from running, so no pixel is compared at a
        // wrong size. 230 is 14 blocks of 16 plus 6 pixels; 352 is 22 rows of 16.
        ASSERT_EQ(kt->size(), QSize(230, 352));
        ASSERT_EQ(kt->BackgroundImage().size(), QSize(230, 352));
        kt->Paint();
        ASSERT_EQ(kt->Picture().size(), QSize(230, 352));
    }

    TColor At(int x, int y) const { return PixelAt(kt->Picture(), x, y); }
    TColor Bg(int x, int y) const { return PixelAt(kt->BackgroundImage(), x, y); }

    // Pixels of `rect` that differ from the background.
    int Changed(const QRect &rect) const {
        int n = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // inclusive bounds.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += At(x, y) != Bg(x, y);
        return n;
    }

    // The picture at `at` holds exactly `image`.
    bool Holds(QPoint at, const QImage &image) const {
        // QImage's equality also compares size and format, so an expected image has to be in the
        // picture's own format, not just the same colours.
        return kt->Picture().copy(QRect(at, image.size())) == image;
    }

    // Draws the block a cell should show, by itself and under the control's present gradient and
    // frame settings, for comparison through Holds().
    QImage Block(const TFigCell &cell) const {
        const int b = kt->BlockSize();
        QImage image(b, b, QImage::Format_BGR888);
        DrawBlock(image, 0, 0, b, b, cell.Color, kt->Gradient(), kt->FramedBlock(), cell.Angle);
        return image;
    }

    // Ends at x = 149, short of the separator at 160, so a change in it can come from the score
    // text but not from the side panel.
    const QRect scoreArea{0, 0, 150, 18};
    // Starts at half the height, 352 / 2 = 176, where the message's top edge lies.
    const QRect messageArea{0, 176, 230, 20};
};

TEST_F(Painting, IdleShowsBackgroundScoreAndStartMessageOnly) {
    kt->Paint();
    EXPECT_GT(Changed(scoreArea), 0);
    EXPECT_GT(Changed(messageArea), 0);
    EXPECT_EQ(Changed(QRect(0, 20, 230, 150)), 0);
    EXPECT_EQ(Changed(QRect(0, 200, 230, 152)), 0) << "no separator, board or panel";
}

TEST_F(Painting, TextStandsByItsTopLeftCorner) {
    kt->Paint();
    // Both start beyond the limits checked below, so a picture without any text fails instead of
    // passing with untouched values.
    int top = 100, left = 100;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 150; ++x)
            if (At(x, y) != Bg(x, y)) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
    EXPECT_GE(top, 2);
    EXPECT_LE(top, 6);
    EXPECT_GE(left, 4);
    EXPECT_LE(left, 7);
    // The message's top edge lies on the centre line.
    int messageTop = 1000;
    for (int y = 150; y < 200; ++y)
        for (int x = 0; x < 230; ++x)
            if (At(x, y) != Bg(x, y))
                messageTop = std::min(messageTop, y);
    EXPECT_GE(messageTop, 176);
    EXPECT_LE(messageTop, 180);
}

TEST_F(Painting, EmptyScoreTextRemovesTheWholeLine) {
    // No Paint() call follows: the setter itself has to bring the picture up to date.
    kt->SettxtScore("");
    EXPECT_EQ(Changed(scoreArea), 0);
}

TEST_F(Painting, RunningGameShowsBoardShapeSeparatorAndNextShape) {
    StartGame();
    // A single string is the bottom row, 21, so the two settled blocks stand at y = 21 * 16 = 336.
    LayBoard({"#..#......"});
    PlaceShape(1, 0, 4, 10);
    kt->Paint();
    const int b = 16;
    EXPECT_TRUE(Holds({0, 21 * b}, kt->Field().GetCell(0, 21).Image));
    EXPECT_TRUE(Holds({3 * b, 21 * b}, kt->Field().GetCell(3, 21).Image));
    // Cells is indexed by column, then row. With the shape at (4, 10), Cells[1][1] belongs to
    // board column 5 and row 11, at pixel (80, 176).
    EXPECT_TRUE(Holds({4 * b, 10 * b}, Block(kt->Current().Cells[0][0])));
    EXPECT_TRUE(Holds({5 * b, 11 * b}, Block(kt->Current().Cells[1][1])));
    for (int y = 0; y < 352; ++y)
        ASSERT_EQ(At(160, y), clGray) << "separator at row " << y;
    const TFigure &next = kt->Next();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (next.Cells[i][j].Filled) {
                // The panel starts 3 pixels right of the board and 18 down, below its label: cell
                // (1, 0) stands at x = 11 * 16 + 3 = 179, y = 18.
                EXPECT_TRUE(Holds({(10 + i) * b + 3, j * b + 18}, Block(next.Cells[i][j])))
                    << "next shape cell " << i << "," << j;
            }
    // Just the left 60 pixels are checked, because the falling shape and its lightened band start
    // at column 4, x = 64, and cross the message's rows.
    EXPECT_EQ(Changed(messageArea.intersected(QRect(0, 0, 60, 352))), 0) << "no message";
}

TEST_F(Painting, TheNextShapeLabelEndsInsideThePanelInTheDefaultFace) {
    if (RegisterFontFaces() == 0)
        GTEST_SKIP() << "no Tahoma face on this machine (Debian package fonts-wine)";
    const QString face = kt->Font()->Name(); // made before the face was there: take it up now
    kt->Font()->SetName("Sans");
    kt->Font()->SetName(face);
    StartGame();
    kt->Paint();
    // The panel's part of the top line: from x = 161, right of the separator, to 229, the last
    // column of the picture. The check below wants columns 228 and 229 free of text.
    const QRect label(161, 0, 69, 18);
    EXPECT_GT(Changed(label), 0);
    EXPECT_EQ(Changed(QRect(label.right() - 1, 0, 2, 18)), 0) << "the label reaches the edge";
}

TEST_F(Painting, BandLightensTheShapesColumnsWhereTheBackgroundShows) {
    StartGame();
    LayBoard({".....#....", ".........."});
    PlaceShape(5, 0, 4, 3); // width 2: columns 4 and 5
    kt->Paint();
    // Columns 4 and 5 cover x = 64 to 95, so each edge is tested by the pixels on both sides of
    // it. The heights miss the falling shape and the settled block of row 20, which fills y = 320
    // to 335.
    for (int y : {100, 300, 351}) {
        EXPECT_EQ(At(63, y), Bg(63, y));
        EXPECT_EQ(At(64, y), ShiftColor(Bg(64, y), 3));
        EXPECT_EQ(At(95, y), ShiftColor(Bg(95, y), 3));
        EXPECT_EQ(At(96, y), Bg(96, y));
    }
    EXPECT_TRUE(Holds({64, 48}, Block(kt->Current().Cells[0][0]))) << "blocks are not lightened";
    EXPECT_TRUE(Holds({80, 320}, kt->Field().GetCell(5, 20).Image)) << "nor settled ones";

    // Cells and position stay as they were; clearing Active alone has to take the band away.
    kt->Current().Active = false;
    kt->Paint();
    EXPECT_EQ(At(64, 300), Bg(64, 300)) << "no band without a shape in play";
}

TEST_F(Painting, PausedShowsEverythingWithTheMessage) {
    StartGame();
    LayBoard({"#........."});
    // Pause() repaints by itself, so the block laid just before it is already in the picture
    // checked below.
    kt->Pause();
    EXPECT_GT(Changed(messageArea), 0);
    EXPECT_TRUE(Holds({0, 21 * 16}, kt->Field().GetCell(0, 21).Image));
    EXPECT_EQ(At(160, 300), clGray);
}

TEST_F(Painting, GameOverHidesTheBoardThatStillHoldsBlocks) {
    StartGame();
    LayBoard({"##########"});
    kt->GameOver();
    // The blocks are still in the field, so the unchanged pixels below show that painting leaves
    // them out, not that the board was emptied.
    EXPECT_TRUE(kt->Field().IsFilled(0, 21));
    EXPECT_EQ(Changed(QRect(0, 21 * 16, 230, 16)), 0);
    EXPECT_GT(Changed(messageArea), 0);
    EXPECT_EQ(At(160, 300), Bg(160, 300));
}

TEST_F(Painting, BackgroundAndFontChangesRepaintButASizeMessageDoesNot) {
    // Each look change has to cost exactly one paint. The size message at the end carries the same
    // old and new size and must add none.
    int paints = kt->PaintCount();
    kt->Background()->SetColor1(clMaroon);
    EXPECT_EQ(kt->PaintCount(), paints + 1);
    EXPECT_EQ(kt->BackgroundImage().copy(0, 0, 1, 1).pixelColor(0, 0) != QColor(Qt::black), true);
    kt->Font()->SetHeight(-20);
    EXPECT_EQ(kt->PaintCount(), paints + 2);
    QResizeEvent resize(kt->size(), kt->size());
    QCoreApplication::sendEvent(kt, &resize);
    EXPECT_EQ(kt->PaintCount(), paints + 2);
}

TEST_F(Painting, BackgroundFollowsTheGradient) {
    kt->Background()->SetAngle(-150);
    kt->Background()->SetColor2(0x464646);
    QImage expected(230, 352, QImage::Format_BGR888);
    kt->Background()->Draw(expected, expected.rect());
    EXPECT_EQ(kt->BackgroundImage(), expected);
    // While the game is idle nothing is drawn from y = 200 down, so that strip must be the bare
    // gradient.
    EXPECT_TRUE(Holds({0, 200}, expected.copy(0, 200, 230, 152)));
}

// The same game in a control that has not painted it before: set up while hidden, when it has
// no background to paint on, then shown, so its picture is composed from scratch with nothing
// kept from earlier paints.
QImage FreshPicture(TDravexBrikon &game) {
    QWidget window;
    auto *fresh = new TDravexBrikon(&window);
    fresh->SetSpeed(60 * 60 * 1000);
    fresh->SetWidth(game.Width());
    fresh->SetHeight(game.Height());
    fresh->SetBlockSize(game.BlockSize());
    fresh->SetGradient(game.Gradient());
    fresh->SetFramedBlock(game.FramedBlock());
    fresh->SetHighlightPath(game.HighlightPath());
    fresh->SetLandingShadow(game.LandingShadow());
    fresh->SetShapeMarks(game.ShapeMarks());
    fresh->SetSeparator(game.Separator());
    fresh->SettxtScore(game.txtScore());
    fresh->SettxtNext(game.txtNext());
    fresh->Background()->SetAngle(game.Background()->Angle());
    fresh->Background()->SetColor1(game.Background()->Color1());
    fresh->Background()->SetColor2(game.Background()->Color2());
    // The settings come before the new game, and the board, shapes and score after it, so that the
    // copies replace whatever NewGame() set up.
    fresh->NewGame();
    for (int c = 0; c < game.Field().Columns(); ++c)
        for (int r = 0; r < game.Field().Rows(); ++r)
            fresh->Board().SetCell(c, r, game.Rules().Field().GetCell(c, r));
    fresh->Current() = game.Current();
    fresh->Next() = game.Next();
    fresh->SetGameScore(game.GameScore());
    window.show();
    QCoreApplication::processEvents();
    fresh->Paint();
    // The returned QImage is made before the local window is destroyed and deletes the control it
    // owns.
    return fresh->Picture();
}

// Declared ahead because LaterChange takes a reference to the fixture, while the fixture has
// LaterChange as its parameter type.
class PaintingAfter;

// One named change to a painted game. The name becomes part of the test's name, and PrintTo makes
// googletest print it in place of the raw bytes.
struct LaterChange {
    std::string name;
    std::function<void(PaintingAfter &)> apply;
    friend void PrintTo(const LaterChange &change, std::ostream *os) { *os << change.name; }
};

// The using declarations make these protected members public, since the lambdas in the parameter
// list work on the fixture from outside the class.
class PaintingAfter : public GameFixture, public testing::WithParamInterface<LaterChange> {
  public:
    using GameFixture::kt;
    using GameFixture::LayBoard;
    using GameFixture::PlaceShape;

    // The control as the window's backing store holds it: what the last repaints left on screen.
    // Steps until the falling shape lands, painting each step as the game does.
    void DropUntilLanded() {
        // A landing is recognised by the field's revision moving on from this value. Forty steps
        // are more than the 22 rows of the board; a failure of the assert leaves this method but
        // not the calling test.
        const unsigned long long before = kt->Field().Revision();
        for (int i = 0; i < 40 && kt->Field().Revision() == before; ++i) {
            kt->Step();
            kt->Paint();
        }
        ASSERT_NE(kt->Field().Revision(), before) << "the shape never landed";
    }

    QImage Shown() const {
        QPaintDevice *device = window.backingStore()->paintDevice();
        // Pixels can be read just from a raster backing store. With another kind the result is a
        // null image, which makes the caller's comparison fail.
        if (device == nullptr || device->devType() != QInternal::Image)
            return {};
        const auto *store = static_cast<QImage *>(device);
        // The store covers the whole window in device pixels, so the control's place in it is
        // scaled by the store's ratio before the copy.
        const qreal ratio = store->devicePixelRatio();
        const QRect place(kt->geometry().topLeft() * ratio, kt->geometry().size() * ratio);
        return store->copy(place).convertToFormat(QImage::Format_RGB32);
    }
};

// What one paint keeps for the next (the board with its blocks, drawn shapes) must never show
// after the game or the look has changed.
TEST_P(PaintingAfter, ShowsWhatAFreshControlShows) {
    // Block size 24 needs the most: 14 * 24 + 6 = 342 by 22 * 24 = 528.
    window.resize(400, 600); // room for the control at every size tried
    window.show();
    QCoreApplication::processEvents();
    StartGame();
    LayBoard({"#.#.#.....", "###.######", "#########."});
    PlaceShape(6, 1, 1, 12);
    // Gives the control something to keep from an earlier paint; without it the second paint would
    // have nothing stale to get wrong.
    kt->Paint();
    GetParam().apply(*this);
    kt->Paint();
    ASSERT_EQ(kt->State(), gsRunning);
    EXPECT_EQ(kt->Picture(), FreshPicture(*kt));
    // A paint shows only what changed: nothing else may differ on screen.
    EXPECT_EQ(Shown(), kt->Picture().convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PaintingAfter,
    testing::Values(
        LaterChange{"Nothing", [](PaintingAfter &) {}},
        LaterChange{"ShapesLand",
                    [](PaintingAfter &f) {
                        // Nothing is painted between these steps, so the next paint has to catch
                        // up with all of them at once.
                        for (int i = 0; i < 40; ++i)
                            f.kt->Step();
                    }},
        LaterChange{"BlocksLaid", [](PaintingAfter &f) { f.LayBoard({"..##", "#..#"}); }},
        LaterChange{"ShapeOverBlocks", [](PaintingAfter &f) { f.PlaceShape(0, 0, 0, 15); }},
        LaterChange{"BackgroundColor",
                    [](PaintingAfter &f) { f.kt->Background()->SetColor1(clMaroon); }},
        LaterChange{"BlockSize24", [](PaintingAfter &f) { f.kt->SetBlockSize(24); }},
        LaterChange{"Width12", [](PaintingAfter &f) { f.kt->SetWidth(12); }},
        LaterChange{"Height18", [](PaintingAfter &f) { f.kt->SetHeight(18); }},
        LaterChange{"GradientOff", [](PaintingAfter &f) { f.kt->SetGradient(false); }},
        LaterChange{"FrameOff", [](PaintingAfter &f) { f.kt->SetFramedBlock(false); }},
        LaterChange{"HighlightOff", [](PaintingAfter &f) { f.kt->SetHighlightPath(false); }},
        LaterChange{"NewGame", [](PaintingAfter &f) { f.kt->NewGame(); }},
        LaterChange{"ShapeFalls",
                    [](PaintingAfter &f) {
                        for (int i = 0; i < 3; ++i)
                            f.kt->Step();
                    }},
        LaterChange{"PausedAndResumed",
                    [](PaintingAfter &f) {
                        // The second call resumes the game; the test asserts that it is running
                        // again.
                        f.kt->Pause();
                        f.kt->Pause();
                    }},
        LaterChange{"ScoreChanged", [](PaintingAfter &f) { f.kt->SetGameScore(98765); }},
        LaterChange{"ScoreLabel", [](PaintingAfter &f) { f.kt->SettxtScore("Points"); }},
        LaterChange{"NextLabelGone", [](PaintingAfter &f) { f.kt->SettxtNext(""); }},
        LaterChange{"Separator", [](PaintingAfter &f) { f.kt->SetSeparator(clGreen); }},
        LaterChange{"LandingShadowOn", [](PaintingAfter &f) { f.kt->SetLandingShadow(true); }},
        LaterChange{"ShapeLandsOnBlocks",
                    [](PaintingAfter &f) {
                        f.PlaceShape(2, 1, 4, 0);
                        f.DropUntilLanded();
                    }},
        LaterChange{"OneLineRemoved",
                    [](PaintingAfter &f) {
                        // The upright bar falls down column 3 and rests on the filled cell of the
                        // bottom row. It closes the gap in "###.######", while the rows above keep
                        // other gaps: one line.
                        f.PlaceShape(0, 0, 3, 0);
                        f.DropUntilLanded();
                        EXPECT_EQ(f.kt->LinesDown(), 1);
                    }},
        LaterChange{"SeveralLinesRemoved",
                    [](PaintingAfter &f) {
                        // The bar in column 9 fills the last cell of all four rows, but the second
                        // and fourth keep a gap at columns 1 and 3. Rows 18 and 20 go, so row 19
                        // moves down by one and the rows above by two.
                        f.LayBoard({"#########.", "#.#######.", "#########.", "###.#####."});
                        // Paints the new rows first, so that the lines vanish from a board that
                        // was already drawn with them.
                        f.kt->Paint();
                        f.PlaceShape(0, 0, 9, 0);
                        f.DropUntilLanded();
                        EXPECT_EQ(f.kt->LinesDown(), 2);
                    }},
        LaterChange{"ShapeLandsUnderTheTop",
                    [](PaintingAfter &f) {
                        // Nineteen rows fill the board from row 3 down. The shape's Cells[1][1]
                        // stands over the filled column 2, so it can fall one row at most and
                        // lands beneath the score text.
                        f.LayBoard(std::vector<std::string>(19, "#.#.#.#.#."));
                        f.kt->Paint();
                        f.PlaceShape(1, 0, 1, 0);
                        f.DropUntilLanded();
                    }},
        LaterChange{"NewGameAfterALanding",
                    [](PaintingAfter &f) {
                        f.PlaceShape(0, 0, 3, 0);
                        f.DropUntilLanded();
                        f.kt->NewGame();
                    }},
        LaterChange{"ShapeFallsUnderTheScore",
                    [](PaintingAfter &f) {
                        f.PlaceShape(0, 1, 0, 0);
                        // Paints the flat bar in row 0, behind the score line, so that moving it
                        // has to restore both the background and the text there.
                        f.kt->Paint();
                        f.kt->Step();
                    }},
        LaterChange{"ShapeMovesSideways", [](PaintingAfter &f) { f.PlaceShape(6, 1, 2, 12); }},
        LaterChange{"ShadowFollowsTheShape",
                    [](PaintingAfter &f) {
                        f.kt->SetLandingShadow(true);
                        // Paints the shadow at the first place, which must be gone once the shape
                        // stands elsewhere.
                        f.kt->Paint();
                        f.PlaceShape(3, 2, 5, 4);
                    }},
        LaterChange{"MarksOnAfterALanding",
                    [](PaintingAfter &f) {
                        f.PlaceShape(0, 0, 3, 0);
                        f.DropUntilLanded();
                        // The blocks landed and were painted without marks, so settled blocks have
                        // to be drawn anew, not only the falling shape.
                        f.kt->SetShapeMarks(true);
                    }}),
    [](const testing::TestParamInfo<LaterChange> &info) { return info.param.name; });

// A language that names the score otherwise.
class TScoreTranslator : public QTranslator {
  public:
    QString translate(const char *context, const char *source, const char *, int) const override {
        if (QLatin1String(context) == "TDravexBrikon" && QLatin1String(source) == "Score")
            return QStringLiteral("Punkte");
        // A null string tells Qt that there is no translation here, and the source text is used.
        return {};
    }
    // A translator with nothing loaded counts as empty; installTranslator() would then return
    // false and send no language change.
    bool isEmpty() const override { return false; }
};

// The board's texts are placed once and kept; a translator installed while the control lives
// must still show in them.
TEST_F(PaintingAfter, ALanguageInstalledLaterShows) {
    window.resize(400, 600);
    window.show();
    QCoreApplication::processEvents();
    StartGame();
    kt->Paint();
    const QImage english = kt->Picture();
    TScoreTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Widgets get the language change as a posted event, which has to be delivered before the
    // paint.
    QCoreApplication::processEvents();
    kt->Paint();
    EXPECT_NE(kt->Picture(), english);
    // The fresh control must be made while the translator is still installed, or it would show the
    // English text.
    EXPECT_EQ(kt->Picture(), FreshPicture(*kt));
    EXPECT_EQ(Shown(), kt->Picture().convertToFormat(QImage::Format_RGB32));
    QCoreApplication::removeTranslator(&translator);
}

// On a board too low for the side panel the next shape is cut at the bottom; a cut block keeps
// the frame it gets when drawn in place, from the corner pixels that are in the picture.
TEST_F(Painting, ACutBlockIsFramedAsDrawnInPlace) {
    kt->SetHeight(TDravexBrikon::kMinBoard);
    StartGame();
    kt->Paint();
    QImage expected = kt->Picture();
    // The next shape's left edge, 10 * 16 + 3 = 163.
    const int b = kt->BlockSize(), left = 10 * b + 3;
    bool cut = false;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const TFigCell &cell = kt->Next().Cells[i][j];
            if (!cell.Filled)
                continue;
            // The block's lower edge lies beyond the picture: a cell with j = 1 ends at 18 + 2 *
            // 16 = 50. Without such a cell the comparison would prove nothing about cut blocks,
            // hence the assert after the loops.
            cut = cut || 18 + (j + 1) * b > expected.height();
            DrawBlock(expected, left + i * b, 18 + j * b, left + (i + 1) * b, 18 + (j + 1) * b,
                      cell.Color, true, true, cell.Angle);
        }
    ASSERT_TRUE(cut) << "the next shape fits; the test needs one that does not";
    EXPECT_EQ(kt->Picture(), expected);
}

} // namespace
