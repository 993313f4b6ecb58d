// wayland_pictures: compares the screenshots of the Wayland session test.
//   wayland_pictures differ A B      whether two pictures of one size differ
//   wayland_pictures enlarged A B    whether B differs from A enlarged by pixel replication to
//                                    B's size (a whole multiple of A's)
//   wayland_pictures sharp A         whether A is not a picture enlarged twice: some square of 2
//                                    by 2 pixels, from the top left corner on, holds two colours
// Prints the number of differing pixels (of such squares, for sharp). Exit status: 0 they differ,
// 1 they are the same, 2 the pictures could not be read or do not fit.
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Screenshots of one window on a small headless output: anything larger is not one of them.
constexpr int kMaxSide = 8192;

std::optional<QImage> Load(const char *path) {
    QImageReader reader(QString::fromLocal8Bit(path));
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide) {
        std::fprintf(stderr, "wayland_pictures: %s: not a picture of at most %d pixels a side\n",
                     path, kMaxSide);
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "wayland_pictures: %s: %s\n", path, qPrintable(reader.errorString()));
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// Pixels of large that differ from small's pixel at (x / factor, y / factor).
long long Differences(const QImage &small, const QImage &large, int factor) {
    long long count = 0;
    for (int y = 0; y < large.height(); ++y) {
        const auto *big = reinterpret_cast<const QRgb *>(large.constScanLine(y));
        const auto *little = reinterpret_cast<const QRgb *>(small.constScanLine(y / factor));
        for (int x = 0; x < large.width(); ++x)
            count += big[x] != little[x / factor];
    }
    return count;
}

// Squares of 2 by 2 pixels, aligned to the top left corner, that are not of one colour.
long long MixedSquares(const QImage &image) {
    long long count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        const auto *top = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const auto *bottom = reinterpret_cast<const QRgb *>(image.constScanLine(y + 1));
        for (int x = 0; x + 1 < image.width(); x += 2)
            count += top[x] != top[x + 1] || top[x] != bottom[x] || top[x] != bottom[x + 1];
    }
    return count;
}

int Usage() {
    std::fprintf(stderr, "usage: wayland_pictures differ|enlarged A.png B.png\n"
                         "       wayland_pictures sharp A.png\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "sharp") == 0) {
        const std::optional<QImage> a = Load(argv[2]);
        if (!a)
            return 2;
        const long long count = MixedSquares(*a);
        std::printf("%lld\n", count);
        return count > 0 ? 0 : 1;
    }
    if (argc != 4)
        return Usage();
    const bool enlarged = std::strcmp(argv[1], "enlarged") == 0;
    if (!enlarged && std::strcmp(argv[1], "differ") != 0)
        return Usage();
    const std::optional<QImage> a = Load(argv[2]), b = Load(argv[3]);
    if (!a || !b)
        return 2;
    const int factor = a->width() == 0 ? 0 : b->width() / a->width();
    if (factor < 1 || (!enlarged && factor != 1) || b->size() != a->size() * factor) {
        std::fprintf(stderr, "wayland_pictures: %dx%d and %dx%d do not fit\n", a->width(),
                     a->height(), b->width(), b->height());
        return 2;
    }
    const long long count = Differences(*a, *b, factor);
    std::printf("%lld\n", count);
    return count > 0 ? 0 : 1;
}
