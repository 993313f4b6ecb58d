#include "graphics/GradientDrawing.h"

#include "graphics/Pixels.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Double results are trusted only this far from a whole number; closer, the extended-precision
// computation decides, so every pixel matches it. Double's own error here is below 1e-12.
constexpr double kTieMargin = 1e-7;

// A pixel's three bytes (blue, green, red) in the low bytes of a word, to be stored whole.
using Bgr = std::uint32_t;

Bgr ToBgr(int red, int green, int blue) {
    return static_cast<Bgr>(blue) | static_cast<Bgr>(green) << 8 | static_cast<Bgr>(red) << 16;
}

// Whether a value computed in double lies far enough from every whole number that its truncation
// is the same as that of the extended-precision value it stands for.
bool TruncatesAlike(double v, int &whole) {
    whole = static_cast<int>(v - kTieMargin);
    return whole == static_cast<int>(v + kTieMargin);
}

// One channel of a run: the quotient is formed first, then multiplied by the distance.
struct ChannelRun {
    ChannelRun(int min, int max, int from, int to)
        : from(from),
          step(static_cast<long double>(to - from) / static_cast<long double>(max - min)),
          stepD(static_cast<double>(step)) {}
    int At(int coord, int min) const {
        int whole;
        if (TruncatesAlike(stepD * (coord - min), whole))
            return from + whole;
        return from + static_cast<int>(step * static_cast<long double>(coord - min));
    }
    int from;
    long double step;
    double stepD;
};

// The colours of every position of a run, each channel's quotient formed once.
std::vector<Bgr> RunColours(int min, int max, TColor c1, TColor c2) {
    const ChannelRun red(min, max, RedOf(c1), RedOf(c2));
    const ChannelRun green(min, max, GreenOf(c1), GreenOf(c2));
    const ChannelRun blue(min, max, BlueOf(c1), BlueOf(c2));
    std::vector<Bgr> colours(static_cast<size_t>(max - min) + 1);
    for (int pos = min; pos <= max; ++pos)
        colours[pos - min] = ToBgr(red.At(pos, min), green.At(pos, min), blue.At(pos, min));
    return colours;
}

// The position along the gradient of every pixel, as the turned X of RotatePoint: the column and
// row products are the same for every row and column, so they are formed once.
class PositionGrid {
  public:
    PositionGrid(int width, int height, QPoint centre, long double sine, long double cosine)
        : cx_(centre.x()), cxD_(centre.x()) {
        colL_.resize(width);
        colD_.resize(width);
        for (int x = 0; x < width; ++x) {
            colL_[x] = static_cast<long double>(x - centre.x()) * cosine;
            colD_[x] = static_cast<double>(colL_[x]) + cxD_; // the centre added once
        }
        rowL_.resize(height);
        rowD_.resize(height);
        for (int y = 0; y < height; ++y) {
            rowL_[y] = static_cast<long double>(y - centre.y()) * sine;
            rowD_[y] = static_cast<double>(rowL_[y]);
        }
    }

    int At(int x, int y) const {
        int whole;
        if (TruncatesAlike(colD_[x] + rowD_[y], whole))
            return whole;
        return static_cast<int>(colL_[x] + rowL_[y] + cx_);
    }

  private:
    long double cx_;
    double cxD_;
    std::vector<long double> colL_, rowL_;
    std::vector<double> colD_, rowD_;
};

struct TGradientRun {
    const std::vector<Bgr> &colours;
    int min, max;
};

// The gradient's pixels within `drawn` of the 24-bit `target`, whose grid starts at `at`.
// Inlined, so that the grid stays a local the stores into the image cannot touch, its columns and
// rows in registers.
[[gnu::always_inline]] inline void DrawRows(QImage &target, QPoint at, const QRect &drawn,
                                            const PositionGrid &grid, const TGradientRun &run) {
    if (drawn.isEmpty())
        return;
    uchar *bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const Bgr *colours = run.colours.data();
    const int min = run.min, max = run.max;
    const int left = drawn.left() - at.x();
    const int right = drawn.right() - at.x(); // the last column drawn, in the grid
    for (int y = drawn.top() - at.y(); y <= drawn.bottom() - at.y(); ++y) {
        uchar *row = bits + (at.y() + y) * stride + 3 * drawn.left();
        auto colourAt = [&](int x) {
            const int pos = grid.At(x, y);
            return (pos < min || pos > max) ? Bgr{0} : colours[pos - min];
        };
        // Each store writes a fourth byte that the next pixel overwrites; the last one cannot.
        for (int x = left; x < right; ++x) {
            const Bgr c = colourAt(x);
            std::memcpy(row + 3 * (x - left), &c, 4);
        }
        const Bgr last = colourAt(right);
        std::memcpy(row + 3 * (right - left), &last, 3);
    }
}

} // namespace

void RotatePoint(QPoint &p, QPoint centre, long double sine, long double cosine) {
    long double dx = p.x() - centre.x();
    long double dy = p.y() - centre.y();
    p.setX(static_cast<int>(dx * cosine + dy * sine + centre.x()));
    p.setY(static_cast<int>(-dx * sine + dy * cosine + centre.y()));
}

TColor GradientColorAt(int coord, int min, int max, TColor c1, TColor c2) {
    if (coord < min || coord > max)
        return clBlack;
    return RGBColor(ChannelRun(min, max, RedOf(c1), RedOf(c2)).At(coord, min),
                    ChannelRun(min, max, GreenOf(c1), GreenOf(c2)).At(coord, min),
                    ChannelRun(min, max, BlueOf(c1), BlueOf(c2)).At(coord, min));
}

void DrawGradient(QImage &canvas, const QRect &rect, TColor color1, TColor color2, int angle) {
    const TColor c1 = ColorToRGB(color1);
    const TColor c2 = ColorToRGB(color2);
    const int w = rect.width();
    const int h = rect.height();
    if (w <= 0 || h <= 0)
        return;
    if (c1 == c2) {
        FillRect24(canvas, rect, c1);
        return;
    }

    const int q = w - 1;
    const int d = h - 1;
    const QPoint centre(q / 2, d / 2);
    const long double t = (-static_cast<long double>(angle) / 180.0L) * kPi;
    const long double s = std::sin(t);
    const long double cs = std::cos(t);

    int min = q;
    int max = 0;
    for (QPoint corner : {QPoint(0, 0), QPoint(0, d), QPoint(q, 0), QPoint(q, d)}) {
        RotatePoint(corner, centre, s, cs);
        if (corner.x() < min)
            min = corner.x();
        if (corner.x() > max)
            max = corner.x();
    }
    if (min == max) {
        FillRect24(canvas, rect, c1);
        return;
    }

    const std::vector<Bgr> colours = RunColours(min, max, c1, c2);

    const PositionGrid grid(w, h, centre, s, cs);
    const TGradientRun run{colours, min, max};
    // Straight into a 24-bit canvas, where it holds the rect: no second frame, no copy.
    if (canvas.format() == QImage::Format_BGR888) {
        DrawRows(canvas, rect.topLeft(), rect.intersected(canvas.rect()), grid, run);
        return;
    }
    QImage scratch(w, h, QImage::Format_BGR888);
    DrawRows(scratch, {0, 0}, scratch.rect(), grid, run);
    CopyImage24(canvas, rect.topLeft(), scratch);
}
