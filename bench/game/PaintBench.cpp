// Painting a running game with a nearly full board, and rebuilding the background, against a
// plain copy of one 24-bit frame of the same size, and against Qt's own cost of a repaint: a bare
// widget of the control's size drawing a ready 32-bit picture. Prints the ratios at the end. Built a second
// time with DRAVEX_PAINT_RATIO=2, it runs at scale factor 2, where the picture and the frame are
// twice as wide and high.
#include "game/control/DravexBrikon.h"
#include "game/picture/LandingShadow.h"
#include "graphics/Pixels.h"

#include "bench/support/BenchMain.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#ifndef DRAVEX_PAINT_RATIO
#define DRAVEX_PAINT_RATIO 1
#endif

namespace {

constexpr int kRatio = DRAVEX_PAINT_RATIO;

// The picture of a control of the default board at block size b, in device pixels.
QSize FrameSize(int b) {
    return QSize((10 + 4) * b + 6, 22 * b) * kRatio;
}

// A shown control in the middle of a game: every row but the top four full except one gap.
struct RunningGame {
    explicit RunningGame(int blockSize) : kt(new TDravexBrikon(&window)) {
        kt->SeedRandom(99);
        kt->SetSpeed(60 * 60 * 1000);
        kt->SetBlockSize(blockSize);
        kt->Background()->SetAngle(-150);
        kt->Background()->SetColor2(0x464646);
        window.show();
        QApplication::processEvents();
        kt->NewGame();
        TRandom random(5);
        for (int r = 4; r < kt->Height(); ++r)
            for (int c = 0; c < kt->Width(); ++c)
                if (c != r % kt->Width())
                    kt->Board().PutBlock(c, r, {true, 0x204080u + random(0x808080), random(360)});
    }
    QWidget window;
    TDravexBrikon *kt;
};

// A step: the falling shape a row further down, or back up, so that it never lands. A paint
// that follows nothing new has nothing to show, which would not be a step.
void Step(RunningGame &game) {
    TFigure &shape = game.kt->Current();
    shape.Y = shape.Y == 2 ? 3 : 2;
}

void BM_Paint(benchmark::State &state) {
    RunningGame game(static_cast<int>(state.range(0)));
    if (game.kt->devicePixelRatioF() != kRatio)
        state.SkipWithError("the screen's ratio is not the one this program measures");
    for (auto _ : state) {
        Step(game);
        game.kt->Paint();
    }
    state.counters["width"] = game.kt->Picture().width();
    state.counters["height"] = game.kt->Picture().height();
}

// The same with the landing shadow and the shapes' marks on, the settled blocks marked too.
void BM_PaintWithAids(benchmark::State &state) {
    RunningGame game(static_cast<int>(state.range(0)));
    for (int r = 4; r < game.kt->Height(); ++r)
        for (int c = 0; c < game.kt->Width(); ++c)
            if (c != r % game.kt->Width())
                game.kt->Board().PutBlock(
                    c, r,
                    {true, 0x204080u + 0x10101u * static_cast<unsigned>(c), 7 * r, (r + c) % 7});
    game.kt->SetLandingShadow(true);
    game.kt->SetShapeMarks(true);
    for (auto _ : state) {
        Step(game);
        game.kt->Paint();
    }
}

// What the aids add to each paint, alone: the landing row and the outline drawn there (the
// marks add nothing: they are drawn into the blocks kept for copying). Steadier than the two
// paints' difference on a busy machine.
void BM_AidsAlone(benchmark::State &state) {
    RunningGame game(static_cast<int>(state.range(0)));
    game.kt->Paint();
    QImage picture = game.kt->Picture().copy();
    const int b = game.kt->BlockSize() * kRatio;
    const TFigure &shape = game.kt->Current();
    for (auto _ : state) {
        const int row = game.kt->Rules().LandingY();
        DrawShapeOutline(picture, shape.Cells, shape.X * b, row * b, b, OutlineWidth(b));
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// A square shape lands in the empty rows over the stack, or goes again: four cells change.
void LandOrLift(RunningGame &game, bool land) {
    for (int c = 4; c < 6; ++c)
        for (int r = 2; r < 4; ++r)
            if (land)
                game.kt->Board().PutBlock(c, r, {true, 0x40A060, 30 * r});
            else
                game.kt->Board().ClearCell(c, r);
}

// A paint right after a shape landed: the board with its settled blocks changed, not only the
// falling shape. The landing itself, which draws the shape's blocks, is not timed.
void BM_PaintAfterBoardChange(benchmark::State &state) {
    RunningGame game(static_cast<int>(state.range(0)));
    bool land = true;
    for (auto _ : state) {
        state.PauseTiming();
        LandOrLift(game, land);
        land = !land;
        Step(game);
        state.ResumeTiming();
        game.kt->Paint();
    }
}

// A paint right after the bottom row went: every settled block moved down one row (here the
// bottom row comes back on top of the stack, untimed, so the change repeats).
void BM_PaintAfterRowRemoved(benchmark::State &state) {
    RunningGame game(static_cast<int>(state.range(0)));
    TBoard &board = game.kt->Board();
    const int bottom = board.Rows() - 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (int c = 0; c < board.Columns(); ++c) {
            const TBoardCell last = board.GetCell(c, bottom);
            for (int r = bottom; r > 4; --r)
                board.MoveCellDown(c, r - 1, r);
            board.SetCell(c, 4, last);
        }
        Step(game);
        state.ResumeTiming();
        game.kt->Paint();
    }
}

// As the game runs: a paint every 30 ms (Down held), the caches gone cold in between. Only the
// paints are timed.
void PacedPaints(benchmark::State &state, bool boardChanges) {
    RunningGame game(static_cast<int>(state.range(0)));
    bool land = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        if (boardChanges) {
            LandOrLift(game, land);
            land = !land;
        }
        Step(game);
        state.ResumeTiming();
        game.kt->Paint();
    }
}

constexpr int kPacedPaints = 100;

void BM_PaintPaced(benchmark::State &state) {
    PacedPaints(state, false);
}

void BM_PaintPacedAfterBoardChange(benchmark::State &state) {
    PacedPaints(state, true);
}

// The same without showing it: composing the picture alone.
void BM_ComposeOnly(benchmark::State &state) {
    RunningGame game(static_cast<int>(state.range(0)));
    game.window.hide();
    for (auto _ : state)
        game.kt->Paint();
}

void BM_BackgroundChanged(benchmark::State &state) {
    RunningGame game(static_cast<int>(state.range(0)));
    for (auto _ : state)
        game.kt->Background()->SetAngle(-150); // rebuilds the background, then paints
}

// What any widget pays to repaint: a widget of the control's size whose paint draws a picture
// made once at the screen's pixels, in the screen's format.
class TBareWidget : public QWidget {
  public:
    explicit TBareWidget(QWidget *owner, int blockSize) : QWidget(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(FrameSize(blockSize) / kRatio);
        picture_ = QImage(FrameSize(blockSize), QImage::Format_RGB32);
        picture_.fill(Qt::darkGray);
        picture_.setDevicePixelRatio(kRatio);
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

  private:
    QImage picture_;
};

struct BareWindow {
    explicit BareWindow(int blockSize) : widget(new TBareWidget(&window, blockSize)) {
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    TBareWidget *widget;
};

void BM_BareRepaint(benchmark::State &state) {
    BareWindow bare(static_cast<int>(state.range(0)));
    for (auto _ : state)
        bare.widget->repaint();
}

void BM_BareRepaintPaced(benchmark::State &state) {
    BareWindow bare(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        state.ResumeTiming();
        bare.widget->repaint();
    }
}

void BM_FrameCopy(benchmark::State &state) {
    const QSize size = FrameSize(static_cast<int>(state.range(0)));
    QImage from(size, QImage::Format_BGR888);
    from.fill(Qt::darkGray);
    QImage to(size, QImage::Format_BGR888);
    for (auto _ : state) {
        CopyImage24(to, {0, 0}, from);
        benchmark::DoNotOptimize(to.constBits());
    }
}

// What showing adds: the picture in the screen's 32-bit format.
void BM_ConvertForScreen(benchmark::State &state) {
    QImage picture(FrameSize(static_cast<int>(state.range(0))), QImage::Format_BGR888);
    picture.fill(Qt::darkGray);
    QImage screen;
    for (auto _ : state) {
        ConvertToRGB32(picture, screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

BENCHMARK(BM_Paint)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_PaintWithAids)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_AidsAlone)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_PaintAfterBoardChange)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_PaintAfterRowRemoved)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_PaintPaced)->Arg(8)->Arg(16)->Arg(24)->Iterations(kPacedPaints);
BENCHMARK(BM_PaintPacedAfterBoardChange)->Arg(8)->Arg(16)->Arg(24)->Iterations(kPacedPaints);
BENCHMARK(BM_ComposeOnly)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_BackgroundChanged)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_ConvertForScreen)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_FrameCopy)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_BareRepaint)->Arg(8)->Arg(16)->Arg(24);
BENCHMARK(BM_BareRepaintPaced)->Arg(8)->Arg(16)->Arg(24)->Iterations(kPacedPaints);

} // namespace

int main(int argc, char **argv) {
    if (kRatio != 1)
        setenv("QT_SCALE_FACTOR", std::to_string(kRatio).c_str(), 1);
    return RunBenchmarks(argc, argv, [](const TimesReporter &times) {
        for (std::string b : {"8", "16", "24"})
            for (std::string what :
                 {"BM_Paint/", "BM_PaintAfterBoardChange/", "BM_PaintAfterRowRemoved/",
                  "BM_PaintPaced/",
                  "BM_PaintPacedAfterBoardChange/", "BM_ComposeOnly/", "BM_ConvertForScreen/",
                  "BM_BackgroundChanged/"}) {
                const std::string run = what.starts_with("BM_PaintPaced")
                                            ? what + b + "/iterations:" + std::to_string(kPacedPaints)
                                            : what + b;
                times.PrintRatio(what + b, run, "BM_FrameCopy/" + b, "x one frame copy");
            }
        const std::string paced = "/iterations:" + std::to_string(kPacedPaints);
        for (std::string b : {"8", "16", "24"}) {
            times.PrintRatio("BM_Paint/" + b, "BM_Paint/" + b, "BM_BareRepaint/" + b,
                             "x a bare repaint");
            times.PrintRatio("BM_PaintAfterBoardChange/" + b, "BM_PaintAfterBoardChange/" + b,
                             "BM_BareRepaint/" + b, "x a bare repaint");
            for (std::string what : {"BM_PaintPaced/", "BM_PaintPacedAfterBoardChange/"})
                times.PrintRatio(what + b, what + b + paced, "BM_BareRepaintPaced/" + b + paced,
                                 "x a bare repaint paced");
            times.PrintRatio("BM_BareRepaint/" + b, "BM_BareRepaint/" + b, "BM_FrameCopy/" + b,
                             "x one frame copy");
            times.PrintRatio("BM_BareRepaintPaced/" + b, "BM_BareRepaintPaced/" + b + paced,
                             "BM_FrameCopy/" + b, "x one frame copy");
        }
        for (std::string b : {"8", "16", "24"})
            for (std::string what : {"BM_PaintWithAids/", "BM_AidsAlone/"})
                times.PrintRatio(what + b, what + b, "BM_Paint/" + b, "x the paint without them");
    });
}
