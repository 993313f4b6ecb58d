#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

// One line of text written onto a 24-bit picture, remembered: when the same text, in the same
// face and colour, goes to the same place over the same pixels as last time, the pixels it left
// then are copied back instead of starting a painter and drawing the glyphs again. The pixels
// under the text are compared, not assumed, so the result is always what drawing would give,
// whatever moved under it.
class TTextStamp {
  public:
    // Writes `text` with its top-left corner at `topLeft` (`ascent` above the baseline). Returns
    // every pixel the writing may have changed; empty when there was nothing to write.
    QRect Draw(QImage &picture, const QString &text, QPoint topLeft, const QFont &font, int ascent,
              QColor color);
    // What Draw would return for the same text in a picture of `picture` size, without drawing.
    QRect Area(const QString &text, QPoint topLeft, const QFont &font, int ascent,
               QSize picture) const;

  private:
    struct TKey {
        QString Text;
        QPoint TopLeft;
        QFont Font;
        QColor Color;
        QSize Picture;
        bool operator==(const TKey &) const = default;
    };

    // Everything drawing the text may touch, in the picture's pixels.
    static QRect AreaOf(const QString &text, QPoint baseline, const QFont &font, QSize picture);

    TKey key_;
    QRect area_; // of the key's text, worked out once for it
    QImage under_; // the area before the text was written on it
    QImage drawn_; // and after
};
