/*
 * Checks which wording of a board text is shown and where it is placed. A text may carry several
 * variants in one string; FittingVariant picks one by its measured width, and ShownBoardText turns
 * a stored text into such a string. TBoardTextPlaces works out the corner and the room of each
 * text, the room being the width that FittingVariant takes as its limit. Widths are measured with
 * the test's own font, so the expectations hold whatever font the system supplies.
 */
#include "game/picture/BoardTexts.h"

#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Must be the character FittingVariant splits on, or the joined string would count as one long
// text.
const QChar kSeparator(0x9C);

// The variants of one text, longest first, as a translation gives them.
QString Variants(std::initializer_list<const char *> texts) {
    QStringList list;
    for (const char *text : texts)
        list.append(text);
    return list.join(kSeparator);
}

TEST(FittingVariant, TheLongestThatFitsElseTheShortest) {
    QFont font;
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const int full = metrics.horizontalAdvance("Next shape:");
    const int middle = metrics.horizontalAdvance("Next:");
    const int shortest = metrics.horizontalAdvance("N:");
    const QString variants = Variants({"Next shape:", "Next:", "N:"});
    const struct {
        int room;
        // A text exactly as wide as the room still fits; one pixel less moves on to the next
        // variant. With no room at all the shortest is shown rather than nothing.
        const char *shown;
    } cases[] = {
        {full + 10, "Next shape:"}, {full, "Next shape:"}, {full - 1, "Next:"}, {middle, "Next:"},
        {shortest, "N:"},           {shortest - 1, "N:"},  {0, "N:"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FittingVariant(variants, font, c.room), c.shown) << c.room;
    // Whatever order a translator gives them in.
    EXPECT_EQ(FittingVariant(Variants({"N:", "Next shape:", "Next:"}), font, full - 1), "Next:");
    EXPECT_EQ(FittingVariant("Next shape:", font, 0), "Next shape:") << "no variants: as it is";
}

TEST(ShownBoardText, AStoredTextNoTranslationKnowsShowsAsItStands) {
    // The match is on the whole text: "Next shape" without its colon stays as it is.
    for (const char *text : {"Score", "Paused", "Punkte", "", "%1: %2 %3", "Next shape", "Next"})
        EXPECT_EQ(ShownBoardText(text), text);
    // The original's own text has its shorter English forms; the player's stored text has none.
    EXPECT_EQ(ShownBoardText("Next shape:"), Variants({"Next shape:", "Next:"}));
}

TEST(BoardTextPlaces, ScoreLineMessageAndLabelWhereThePaintingPutsThem) {
    QFont font;
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    // A picture of 230 by 352 with the separator at column 160, at scale 1.
    const TBoardTextPlaces places(font, 230, 352, 160, 1);
    const TPlacedText score = places.ScoreLine("Score", 52);
    EXPECT_EQ(score.Text, "Score: 52");
    EXPECT_EQ(score.TopLeft, QPoint(4, 2));
    // From column 4 to 3 pixels short of the separator: 160 - 4 - 3 = 153.
    EXPECT_EQ(score.Room, 153) << "the board, kept clear of the separator";
    EXPECT_TRUE(places.ScoreLine("", 52).Text.isEmpty()) << "no label, no line";
    const TPlacedText message = places.Message("Paused");
    // The middle is (230 / 2, 352 / 2) = (115, 176), and the text starts half its width to the
    // left.
    EXPECT_EQ(message.TopLeft, QPoint(115 - metrics.horizontalAdvance("Paused") / 2, 176));
    EXPECT_EQ(message.Room, 224) << "the picture, kept clear of both edges";
    const TPlacedText paused = places.MessageOverBoard("Paused");
    EXPECT_EQ(paused.TopLeft, message.TopLeft) << "centred on the picture all the same";
    // The middle is 160 - 115 = 45 from the separator; twice that, less 3 on both sides, is 84.
    EXPECT_EQ(paused.Room, 84) << "twice the way from the middle to the separator, kept clear";
    const TPlacedText next = places.NextLabel("Next shape:");
    EXPECT_EQ(next.TopLeft, QPoint(163, 2));
    EXPECT_EQ(next.Room, 64);
    // Scale 2 doubles the margins too: 4 becomes 8, and the label starts at 320 + 2 * 3 = 326.
    const TBoardTextPlaces doubled(font, 460, 704, 320, 2);
    EXPECT_EQ(doubled.ScoreLine("Score", 0).TopLeft, QPoint(8, 4));
    EXPECT_EQ(doubled.NextLabel("Next shape:").TopLeft, QPoint(326, 4));
}

} // namespace
