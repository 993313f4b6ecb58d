#include "game/picture/BoardTexts.h"

#include "graphics/Font.h"
#include "graphics/PixelRatio.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace {

constexpr char kContext[] = "TDravexBrikon";
constexpr QChar kVariantSeparator(0x9C);

// The control's texts as the original stores them, each with the shorter English forms shown
// where it does not fit (null: none needed), longest first.
struct TOriginal {
    const char *stored;
    const char *shorter;
};

constexpr TOriginal kOriginals[] = {
    //: The label before the score, top left over the board.
    {QT_TRANSLATE_NOOP("TDravexBrikon", "Score"), nullptr},
    //: Shown in the middle of the board before the first game. Across the whole control: 118
    //: pixels at the smallest block size, so give a short variant.
    {QT_TRANSLATE_NOOP("TDravexBrikon", "Press \"F2\" key to start"),
     "Press F2 to start\u009cF2: start"},
    //: Centred on the control but kept left of the side panel: about 36 pixels at the smallest
    //: block size, so give a short variant.
    {QT_TRANSLATE_NOOP("TDravexBrikon", "Paused"), nullptr},
    {QT_TRANSLATE_NOOP("TDravexBrikon", "Game Over!"), nullptr},
    //: The label over the next shape in the narrow side panel: 32 pixels at the smallest block
    //: size, 64 at the default one; give short variants.
    {QT_TRANSLATE_NOOP("TDravexBrikon", "Next shape:"), "Next:"},
};

//: The score line: %1 is the label ("Score"), %2 the score.
const char *const kScoreLine = QT_TRANSLATE_NOOP("TDravexBrikon", "%1: %2");

QString Translated(const char *source) {
    return QCoreApplication::translate(kContext, source);
}

int Advance(const QFont &font, const QString &text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

QFont BoardTextFont(const TFont &font, qreal ratio) {
    return DeviceFont(font.ToQFont(), ratio);
}

QString FittingVariant(const QString &variants, const QFont &font, int room) {
    if (!variants.contains(kVariantSeparator))
        return variants;
    const QFontMetrics metrics(font);
    QString best, shortest;
    int bestWidth = -1, shortestWidth = 0;
    for (const QString &variant : variants.split(kVariantSeparator)) {
        const int width = metrics.horizontalAdvance(variant);
        if (width <= room && width > bestWidth) {
            best = variant;
            bestWidth = width;
        }
        if (shortest.isNull() || width < shortestWidth) {
            shortest = variant;
            shortestWidth = width;
        }
    }
    return bestWidth >= 0 ? best : shortest;
}

QString ShownBoardText(const QString &stored) {
    for (const TOriginal &original : kOriginals) {
        if (stored != QLatin1String(original.stored))
            continue;
        const QString shown = Translated(original.stored);
        if (shown != stored || original.shorter == nullptr)
            return shown;
        return shown + kVariantSeparator + QString::fromUtf8(original.shorter);
    }
    return stored;
}

TBoardTextPlaces::TBoardTextPlaces(const QFont &font, int pictureWidth, int pictureHeight,
                                   int boardWidth, qreal ratio)
    : font_(font), pictureWidth_(pictureWidth), pictureHeight_(pictureHeight),
      boardWidth_(boardWidth), ratio_(ratio) {}

int TBoardTextPlaces::Clearance() const {
    return DevicePixels(kBoardTextClearance, ratio_);
}

TPlacedText TBoardTextPlaces::ScoreLine(const QString &storedLabel, int score) const {
    if (storedLabel.isEmpty())
        return {};
    const QPoint topLeft(DevicePixels(4, ratio_), DevicePixels(2, ratio_));
    const int room = boardWidth_ - Clearance() - topLeft.x();
    const QString format = Translated(kScoreLine);
    QStringList lines;
    for (const QString &label : ShownBoardText(storedLabel).split(kVariantSeparator))
        lines.append(format.arg(label, QString::number(score)));
    return {FittingVariant(lines.join(kVariantSeparator), font_, room), topLeft, room};
}

TPlacedText TBoardTextPlaces::Message(const QString &stored) const {
    return Centred(stored, pictureWidth_ - 2 * Clearance());
}

// Centred on the picture, so it reaches as far left of the middle as right of it.
TPlacedText TBoardTextPlaces::MessageOverBoard(const QString &stored) const {
    return Centred(stored, 2 * (boardWidth_ - Clearance() - pictureWidth_ / 2));
}

TPlacedText TBoardTextPlaces::Centred(const QString &stored, int room) const {
    if (stored.isEmpty())
        return {};
    const QString text = FittingVariant(ShownBoardText(stored), font_, room);
    return {text, {pictureWidth_ / 2 - Advance(font_, text) / 2, pictureHeight_ / 2}, room};
}

TPlacedText TBoardTextPlaces::NextLabel(const QString &stored) const {
    if (stored.isEmpty())
        return {};
    const QPoint topLeft(boardWidth_ + DevicePixels(3, ratio_), DevicePixels(2, ratio_));
    const int room = pictureWidth_ - Clearance() - topLeft.x();
    return {FittingVariant(ShownBoardText(stored), font_, room), topLeft, room};
}
