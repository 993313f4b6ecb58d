/*
 * Writes text onto a picture and, where it can, repeats the last result by copying bytes. Draw
 * saves the text's area before and after the painter runs and files both under a key; a later call
 * with an equal key and equal pixels beneath copies the saved result in. Area reads the same
 * memory without changing it.
 */
#include "game/picture/TextStamp.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstring>

namespace {

// The rows of `area` in `picture` hold the same bytes as `image`, which is that area's copy.
bool SameArea(const QImage &picture, const QRect &area, const QImage &image) {
    // Rows are compared one at a time and without their padding, since QImage aligns scan lines to
    // four bytes: 5 pixels are 15 bytes in a line of 16.
    const qsizetype bytes = qsizetype(area.width()) * 3;
    for (int y = 0; y < area.height(); ++y)
        if (std::memcmp(picture.constScanLine(area.top() + y) + qsizetype(area.left()) * 3,
                        image.constScanLine(y), bytes) != 0)
            return false;
    return true;
}

void PutArea(QImage &picture, const QRect &area, const QImage &image) {
    const qsizetype bytes = qsizetype(area.width()) * 3;
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(picture.scanLine(area.top() + y) + qsizetype(area.left()) * 3,
                    image.constScanLine(y), bytes);
}

} // namespace

QRect TTextStamp::AreaOf(const QString &text, QPoint baseline, const QFont &font, QSize picture) {
    const QFontMetrics metrics(font);
    // The ink can reach past the advance (italics, overhangs) and smoothing a pixel further.
    const QRect ink = metrics.boundingRect(text) |
                      QRect(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
    // A font 20 pixels high gets 2 + 5 = 7 pixels on each side.
    const int margin = 2 + metrics.height() / 4;
    return ink.translated(baseline).adjusted(-margin, -margin, margin, margin) &
           QRect(QPoint(0, 0), picture);
}

QRect TTextStamp::Area(const QString &text, QPoint topLeft, const QFont &font, int ascent,
                       QSize picture) const {
    if (text.isEmpty())
        return {};
    // Colour does not alter the extent, so it is not compared. Before the first Draw the key's
    // text is empty and cannot match.
    if (key_.Text == text && key_.TopLeft == topLeft && key_.Picture == picture &&
        key_.Font == font)
        return area_;
    return AreaOf(text, topLeft + QPoint(0, ascent), font, picture);
}

QRect TTextStamp::Draw(QImage &picture, const QString &text, QPoint topLeft, const QFont &font,
                      int ascent, QColor color) {
    if (text.isEmpty())
        return {};
    const QPoint baseline = topLeft + QPoint(0, ascent);
    TKey key{text, topLeft, font, color, picture.size()};
    const bool sameKey = key == key_;
    // Comparing and copying count three bytes a pixel, hence the format test.
    if (sameKey && picture.format() == QImage::Format_BGR888 && !area_.isEmpty() &&
        SameArea(picture, area_, under_)) {
        PutArea(picture, area_, drawn_);
        return area_;
    }
    if (!sameKey)
        area_ = AreaOf(text, baseline, font, picture.size());
    under_ = picture.copy(area_);
    {
        // The inner block ends the painter before the finished area is copied.
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(baseline, text);
    }
    drawn_ = picture.copy(area_);
    key_ = std::move(key);
    return area_;
}
