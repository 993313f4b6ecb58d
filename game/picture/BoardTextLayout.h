#pragma once

#include "game/picture/BoardTexts.h"

#include <QFont>
#include <QString>

#include <optional>

// The board's texts placed once for a font, a picture and a ratio, and again only when one of
// them, the language or a text changes: translating and measuring a text costs more than writing
// it, and a game composes its picture at every step.
class TBoardTextLayout {
  public:
    // Keeps what was placed while all of these are as at the last call.
    void Use(const QFont &font, int pictureWidth, int pictureHeight, int boardWidth, qreal ratio);
    // A translator came or went: every text is looked up again.
    void Forget();

    const TPlacedText &ScoreLine(const QString &storedLabel, int score);
    const TPlacedText &Message(const QString &stored);
    const TPlacedText &MessageOverBoard(const QString &stored);
    const TPlacedText &NextLabel(const QString &stored);

  private:
    struct TKey {
        QFont Font;
        int PictureWidth, PictureHeight, BoardWidth;
        qreal Ratio;
        bool operator==(const TKey &) const = default;
    };
    // One place's text as last placed, for the stored text (and score) it was placed from.
    struct TSlot {
        bool Placed = false;
        QString Stored;
        int Score = 0;
        TPlacedText Text;
    };
    template <class Place>
    const TPlacedText &Get(TSlot &slot, const QString &stored, int score, Place place);

    std::optional<TKey> key_;
    std::optional<TBoardTextPlaces> places_;
    TSlot score_, message_, overBoard_, next_;
};
