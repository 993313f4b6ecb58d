#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class TFont;

// The board's texts as the player sees them. The control stores the original's texts; one that
// a translation knows is shown in the player's language, any other as it stands. A translation
// may give a text several length variants (separated by U+009C, longest first): each place shows
// the longest that fits it, or the shortest when none does. The original's English texts have
// shorter variants of their own, for the narrow panel and board of the smallest block size.

// The face, size and style the board writes with at `ratio` device pixels to the control's pixel.
QFont BoardTextFont(const TFont &font, qreal ratio);

// Of a text's length variants, the longest whose advance in `font` is at most `room` pixels; the
// shortest when none fits. A text without variants is returned as it is.
QString FittingVariant(const QString &variants, const QFont &font, int room);

// One text and the top-left corner it is written at, in device pixels. Empty: nothing written.
struct TPlacedText {
    QString Text;
    QPoint TopLeft;
    int Room = 0; // the advance it may take and still keep clear of its place's edges
};

// The pixels of the control between the end of a text's advance and the edge of its place (the
// picture's edge, the separator). A letter's ink may reach a pixel past its advance, and one that
// touches either edge reads as cut.
constexpr int kBoardTextClearance = 3;

// Where the board's texts go in a picture of `pictureWidth` x `pictureHeight` device pixels whose
// board is `boardWidth` wide (the side panel takes the rest), at `ratio`.
class TBoardTextPlaces {
  public:
    TBoardTextPlaces(const QFont &font, int pictureWidth, int pictureHeight, int boardWidth,
                     qreal ratio);

    // The score line at the top left, over the board: the label, ": " and the score. None when
    // the stored label is empty.
    TPlacedText ScoreLine(const QString &storedLabel, int score) const;
    // A state message, centred across the whole picture with its top on the middle line. Where
    // the side panel shows (paused), it stays left of the separator.
    TPlacedText Message(const QString &stored) const;
    TPlacedText MessageOverBoard(const QString &stored) const;
    // The side panel's label above the next shape.
    TPlacedText NextLabel(const QString &stored) const;

  private:
    TPlacedText Centred(const QString &stored, int room) const;
    int Clearance() const;

    QFont font_;
    int pictureWidth_, pictureHeight_, boardWidth_;
    qreal ratio_;
};

// The stored text as shown: translated when it is one of the original's, else unchanged. May
// hold length variants.
QString ShownBoardText(const QString &stored);
