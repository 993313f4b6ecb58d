/*
 * Use builds the places for the current font and sizes and must run before a text is asked for,
 * since Get dereferences them. Each getter passes Get its own slot and a callback that runs only
 * when that slot is stale. The returned reference points into the slot, so a later call for the
 * same place may overwrite it.
 */
#include "game/picture/BoardTextLayout.h"

void TBoardTextLayout::Use(const QFont &font, int pictureWidth, int pictureHeight, int boardWidth,
                           qreal ratio) {
    TKey key{font, pictureWidth, pictureHeight, boardWidth, ratio};
    // An empty key_ equals no key, so the first call gets past this and builds the places.
    if (key_ == key)
        return;
    places_.emplace(font, pictureWidth, pictureHeight, boardWidth, ratio);
    key_ = std::move(key);
    // The slots still hold texts measured with the previous places.
    Forget();
}

void TBoardTextLayout::Forget() {
    for (TSlot *slot : {&score_, &message_, &overBoard_, &next_})
        slot->Placed = false;
}

template <class Place>
const TPlacedText &TBoardTextLayout::Get(TSlot &slot, const QString &stored, int score,
                                         Place place) {
    // A score going from 90 to 100 is placed anew under the same label; the other texts pass 0, so
    // the score never makes them stale.
    if (!slot.Placed || slot.Stored != stored || slot.Score != score) {
        slot.Text = place(*places_);
        slot.Stored = stored;
        slot.Score = score;
        slot.Placed = true;
    }
    return slot.Text;
}

const TPlacedText &TBoardTextLayout::ScoreLine(const QString &storedLabel, int score) {
    return Get(score_, storedLabel, score, [&](const TBoardTextPlaces &places) {
        return places.ScoreLine(storedLabel, score);
    });
}

const TPlacedText &TBoardTextLayout::Message(const QString &stored) {
    return Get(message_, stored, 0,
               [&](const TBoardTextPlaces &places) { return places.Message(stored); });
}

const TPlacedText &TBoardTextLayout::MessageOverBoard(const QString &stored) {
    return Get(overBoard_, stored, 0,
               [&](const TBoardTextPlaces &places) { return places.MessageOverBoard(stored); });
}

const TPlacedText &TBoardTextLayout::NextLabel(const QString &stored) {
    return Get(next_, stored, 0,
               [&](const TBoardTextPlaces &places) { return places.NextLabel(stored); });
}
