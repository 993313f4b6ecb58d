#include "graphics/Pixels.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

void FillRect24(QImage &image, const QRect &rect, TColor color) {
    QRect r = rect.intersected(image.rect());
    if (r.isEmpty())
        return;
    if (image.format() != QImage::Format_BGR888) {
        QPainter(&image).fillRect(r, QColor(RedOf(color), GreenOf(color), BlueOf(color)));
        return;
    }
    // The first row pixel by pixel, the others copied from it.
    const qsizetype stride = image.bytesPerLine();
    uchar *first = image.bits() + r.top() * stride + 3 * r.left();
    const uchar bgr[3] = {static_cast<uchar>(BlueOf(color)), static_cast<uchar>(GreenOf(color)),
                          static_cast<uchar>(RedOf(color))};
    for (int x = 0; x < r.width(); ++x)
        std::memcpy(first + 3 * x, bgr, 3);
    const size_t bytes = 3 * static_cast<size_t>(r.width());
    uchar *row = first + stride;
    for (int y = r.top() + 1; y <= r.bottom(); ++y, row += stride)
        std::memcpy(row, first, bytes);
}

namespace {

// Copies `r` of the target (already clipped to it) from the source, whose pixel `from` lands on
// the target's top-left corner of `r`.
void CopyRows(QImage &target, const QRect &r, const QImage &source, QPoint from) {
    if (target.format() != QImage::Format_BGR888 || source.format() != QImage::Format_BGR888) {
        QPainter p(&target);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(r.topLeft(), source, QRect(from, r.size()));
        return;
    }
    // One pointer each and a stride: scanLine() would check for sharing on every row.
    const size_t bytes = 3 * static_cast<size_t>(r.width());
    const qsizetype toStride = target.bytesPerLine();
    const qsizetype fromStride = source.bytesPerLine();
    uchar *to = target.bits() + r.top() * toStride + 3 * r.left();
    const uchar *row = source.constBits() + from.y() * fromStride + 3 * from.x();
    for (int y = r.top(); y <= r.bottom(); ++y, to += toStride, row += fromStride)
        std::memcpy(to, row, bytes);
}

} // namespace

void CopyImage24(QImage &target, QPoint at, const QImage &source) {
    const QRect r = QRect(at, source.size()).intersected(target.rect());
    if (!r.isEmpty())
        CopyRows(target, r, source, r.topLeft() - at);
}

void CopyImage24(QImage &target, QPoint at, const QImage &source, const QRect &clip) {
    const QRect r = QRect(at, source.size()).intersected(clip).intersected(target.rect());
    if (!r.isEmpty())
        CopyRows(target, r, source, r.topLeft() - at);
}

void CopyRect24(QImage &target, const QImage &source, const QRect &rect) {
    const QRect r = rect.intersected(target.rect()).intersected(source.rect());
    if (!r.isEmpty())
        CopyRows(target, r, source, r.topLeft());
}

namespace {

constexpr quint32 kOpaque = 0xFF000000u;

void ConvertRow(const uchar *from, quint32 *to, int x, int w) {
    // Four pixels are three whole words: b0 g0 r0 b1 | g1 r1 b2 g2 | r2 b3 g3 r3.
    for (; x + 4 <= w; x += 4) {
        quint32 w0, w1, w2;
        std::memcpy(&w0, from + 3 * x, 4);
        std::memcpy(&w1, from + 3 * x + 4, 4);
        std::memcpy(&w2, from + 3 * x + 8, 4);
        to[x] = kOpaque | (w0 & 0xFFFFFF);
        to[x + 1] = kOpaque | w0 >> 24 | (w1 & 0xFFFF) << 8;
        to[x + 2] = kOpaque | w1 >> 16 | (w2 & 0xFF) << 16;
        to[x + 3] = kOpaque | w2 >> 8;
    }
    for (const uchar *p = from + 3 * x; x < w; ++x, p += 3)
        to[x] = kOpaque | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
}

#if defined(__x86_64__)
// One byte shuffle spreads four pixels over four words; most x86-64 processors have it.
__attribute__((target("ssse3"))) void ConvertRowShuffled(const uchar *from, quint32 *to, int w) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    int x = 0;
    // A load takes 16 bytes for the 12 of four pixels: stop while all 16 lie in the row.
    for (; x + 6 <= w; x += 4) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 3 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + x),
                         _mm_or_si128(_mm_shuffle_epi8(in, spread), opaque));
    }
    ConvertRow(from, to, x, w);
}

bool CanShuffle() {
    static const bool can = __builtin_cpu_supports("ssse3");
    return can;
}
#endif

} // namespace

void ConvertToRGB32(const QImage &picture, QImage &out) {
    if (out.size() != picture.size() || out.format() != QImage::Format_RGB32)
        out = QImage(picture.size(), QImage::Format_RGB32);
    ConvertRectToRGB32(picture, picture.rect(), out, {0, 0});
}

void ConvertRectToRGB32(const QImage &picture, const QRect &rect, QImage &target, QPoint at) {
    const QPoint shift = at - rect.topLeft();
    const QRect from =
        rect.intersected(picture.rect()).intersected(target.rect().translated(-shift));
    if (from.isEmpty() || target.depth() != 32 || picture.format() != QImage::Format_BGR888)
        return;
    const int w = from.width();
    const QPoint to = from.topLeft() + shift;
    const uchar *fromRow =
        picture.constBits() + from.top() * picture.bytesPerLine() + 3 * from.left();
    uchar *toRow = target.bits() + to.y() * target.bytesPerLine() + 4 * to.x();
    for (int y = 0; y < from.height();
         ++y, fromRow += picture.bytesPerLine(), toRow += target.bytesPerLine()) {
        auto *to = reinterpret_cast<quint32 *>(toRow);
#if defined(__x86_64__)
        if (CanShuffle()) {
            ConvertRowShuffled(fromRow, to, w);
            continue;
        }
#endif
        ConvertRow(fromRow, to, 0, w);
    }
}

void ShiftChannels(uchar *channels, size_t count, int percent) {
    // Only one of the two moves is non-zero; written as one expression over 16-bit values so
    // that the compiler can take many channels at a time.
    const auto up = static_cast<std::uint16_t>(std::clamp(percent, 0, 100));
    const auto down = static_cast<std::uint16_t>(std::clamp(-percent, 0, 100));
    for (size_t i = 0; i < count; ++i) {
        const std::uint16_t ch = channels[i];
        const std::uint16_t lighter = static_cast<std::uint16_t>((255 - ch) * up) / 100;
        const std::uint16_t darker = static_cast<std::uint16_t>(ch * down) / 100;
        channels[i] = static_cast<uchar>(ch + lighter - darker);
    }
}
