#include "game/BoardTexts.h"

#include "graphics/Font.h"
#include "graphics/PixelRatio.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace {

constexpr char kContext[] = "TDravexBrikon";
constexpr QChar kVariantSeparator(0x9C);

// The control's texts as the original stores them.
constexpr const char *kOriginals[] = {
    //: The label before the score, top left over the board.
    QT_TRANSLATE_NOOP("TDravexBrikon", "Score"),
    //: Shown in the middle of the board before the first game. Across the whole control: 118
    //: pixels at the smallest block size, so give a short variant.
    QT_TRANSLATE_NOOP("TDravexBrikon", "Press \"F2\" key to start"),
    QT_TRANSLATE_NOOP("TDravexBrikon", "Paused"),
    QT_TRANSLATE_NOOP("TDravexBrikon", "Game Over!"),
    //: The label over the next shape in the narrow side panel: 35 pixels at the smallest block
    //: size, 67 at the default one; give short variants.
    QT_TRANSLATE_NOOP("TDravexBrikon", "Next shape:"),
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
    for (const char *original : kOriginals)
        if (stored == QLatin1String(original))
            return Translated(original);
    return stored;
}

TBoardTextPlaces::TBoardTextPlaces(const QFont &font, int pictureWidth, int pictureHeight,
                                   int boardWidth, qreal ratio)
    : font_(font), pictureWidth_(pictureWidth), pictureHeight_(pictureHeight),
      boardWidth_(boardWidth), ratio_(ratio) {}

TPlacedText TBoardTextPlaces::ScoreLine(const QString &storedLabel, int score) const {
    if (storedLabel.isEmpty())
        return {};
    const QPoint topLeft(DevicePixels(4, ratio_), DevicePixels(2, ratio_));
    const int room = boardWidth_ - topLeft.x();
    const QString format = Translated(kScoreLine);
    QStringList lines;
    for (const QString &label : ShownBoardText(storedLabel).split(kVariantSeparator))
        lines.append(format.arg(label, QString::number(score)));
    return {FittingVariant(lines.join(kVariantSeparator), font_, room), topLeft, room};
}

TPlacedText TBoardTextPlaces::Message(const QString &stored) const {
    if (stored.isEmpty())
        return {};
    const QString text = FittingVariant(ShownBoardText(stored), font_, pictureWidth_);
    return {
        text, {pictureWidth_ / 2 - Advance(font_, text) / 2, pictureHeight_ / 2}, pictureWidth_};
}

TPlacedText TBoardTextPlaces::NextLabel(const QString &stored) const {
    if (stored.isEmpty())
        return {};
    const QPoint topLeft(boardWidth_ + DevicePixels(3, ratio_), DevicePixels(2, ratio_));
    const int room = pictureWidth_ - topLeft.x();
    return {FittingVariant(ShownBoardText(stored), font_, room), topLeft, room};
}
