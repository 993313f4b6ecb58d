// Our per-pixel gradient against Qt's own linear-gradient fill of the same rectangle, and block
// drawing at the three block sizes. Prints the time per pixel and the ratio to Qt at the end.
#include "game/picture/BlockDrawing.h"
#include "graphics/GradientDrawing.h"

#include "bench/support/BenchMain.h"

#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Both fills share these ends and this angle. The three channels of each colour are equal, so the
// result does not depend on their byte order.
constexpr TColor kFrom = clBlack;
constexpr TColor kTo = 0x464646;
constexpr int kAngle = -150;

void BM_DrawGradient(benchmark::State &state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    QImage canvas(w, h, QImage::Format_BGR888);
    for (auto _ : state) {
        DrawGradient(canvas, canvas.rect(), kFrom, kTo, kAngle);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    // Counts pixels as items, so the reported rate is per pixel: 230 x 352 gives 80960 for each
    // iteration.
    state.SetItemsProcessed(state.iterations() * w * h);
}

// What a Qt programmer would write: a QLinearGradient across the rectangle at the same angle.
void QtGradientFill(benchmark::State &state, QImage::Format format) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    QImage canvas(w, h, format);
    const double a = kAngle * std::numbers::pi / 180.0;
    const QPointF centre(w / 2.0, h / 2.0);
    // Half the rectangle's extent along the gradient's direction, so that the end colours fall
    // exactly on two opposite corners. At -150 degrees, 230 x 352 gives (0.866 * 230 + 0.5 * 352)
    // / 2, about 187.6.
    const double reach = (std::abs(std::cos(a)) * w + std::abs(std::sin(a)) * h) / 2.0;
    // The sine is negated because Qt's y grows downwards. Here the vector is about (-162, 94), so
    // black starts at the top right corner and the lighter end is at the bottom left.
    const QPointF along(std::cos(a) * reach, -std::sin(a) * reach);
    QLinearGradient gradient(centre - along, centre + along);
    gradient.setColorAt(0, QColor(0, 0, 0));
    gradient.setColorAt(1, QColor(0x46, 0x46, 0x46));
    for (auto _ : state) {
        // The painter is opened and ended within each iteration, so its set-up is part of the time
        // measured.
        QPainter p(&canvas);
        p.fillRect(canvas.rect(), gradient);
        p.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}

void BM_QtLinearGradient_RGB32(benchmark::State &state) {
    QtGradientFill(state, QImage::Format_RGB32);
}
void BM_QtLinearGradient_BGR888(benchmark::State &state) {
    QtGradientFill(state, QImage::Format_BGR888);
}

void BM_DrawBlock(benchmark::State &state) {
    const int size = static_cast<int>(state.range(0));
    QImage canvas(size, size, QImage::Format_BGR888);
    int angle = 0;
    for (auto _ : state) {
        DrawBlock(canvas, 0, 0, size, size, 0x3C78B4, true, true, angle);
        // 37 shares no factor with 360, so all 360 angles come up before one repeats; after 333
        // comes 10.
        angle = (angle + 37) % 360;
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.SetItemsProcessed(state.iterations() * size * size);
}

// The control's picture at block sizes 16 and 24: 14 * 16 + 6 = 230 by 22 * 16 = 352, and likewise
// 342 by 528.
BENCHMARK(BM_DrawGradient)->Args({230, 352})->Args({342, 528});
BENCHMARK(BM_QtLinearGradient_RGB32)->Args({230, 352})->Args({342, 528});
BENCHMARK(BM_QtLinearGradient_BGR888)->Args({230, 352})->Args({342, 528});
BENCHMARK(BM_DrawBlock)->Arg(8)->Arg(16)->Arg(24);

} // namespace

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv, [](const TimesReporter &times) {
        // Spelled as the benchmark library joins the Args into a run's name, so these must change
        // together with the registrations above.
        for (std::string size : {"230/352", "342/528"}) {
            const std::string ours = "BM_DrawGradient/" + size;
            times.PrintRatio("DrawGradient " + size + " against Qt's fill into RGB32", ours,
                             "BM_QtLinearGradient_RGB32/" + size, "x the time");
            times.PrintRatio("DrawGradient " + size + " against Qt's fill into BGR888", ours,
                             "BM_QtLinearGradient_BGR888/" + size, "x the time");
        }
    });
}
