#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class TFont;

// The board's texts as the player sees them. The control stores the original's texts; one that
// a translation knows is shown in the player's language, any other as it stands. A translation
// may give a text several length variants (separated by U+009C, longest first): each place shows
// the longest that fits it, or the shortest when none does.

// The face, size and style the board writes with at `ratio` device pixels to the control's pixel.
QFont BoardTextFont(const TFont &font, qreal ratio);

// Of a text's length variants, the longest whose advance in `font` is at most `room` pixels; the
// shortest when none fits. A text without variants is returned as it is.
QString FittingVariant(const QString &variants, const QFont &font, int room);

// One text and the top-left corner it is written at, in device pixels. Empty: nothing written.
struct TPlacedText {
    QString Text;
    QPoint TopLeft;
    int Room = 0; // the width of its place
};

// Where the board's texts go in a picture of `pictureWidth` x `pictureHeight` device pixels whose
// board is `boardWidth` wide (the side panel takes the rest), at `ratio`.
class TBoardTextPlaces {
  public:
    TBoardTextPlaces(const QFont &font, int pictureWidth, int pictureHeight, int boardWidth,
                     qreal ratio);

    // The score line at the top left, over the board: the label, ": " and the score. None when
    // the stored label is empty.
    TPlacedText ScoreLine(const QString &storedLabel, int score) const;
    // A state message, centred across the whole picture with its top on the middle line.
    TPlacedText Message(const QString &stored) const;
    // The side panel's label above the next shape.
    TPlacedText NextLabel(const QString &stored) const;

  private:
    QFont font_;
    int pictureWidth_, pictureHeight_, boardWidth_;
    qreal ratio_;
};

// The stored text as shown: translated when it is one of the original's, else unchanged. May
// hold length variants.
QString ShownBoardText(const QString &stored);
