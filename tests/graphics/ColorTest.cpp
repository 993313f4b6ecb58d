/*
 * Checks the colour helpers: shifting a colour lighter or darker by a percentage, resolving system
 * colours through the palette, and turning colours into names and back. The shift is run over a
 * table of worked cases. System colours are compared with what the application's palette holds at
 * that moment, so these checks do not depend on the desktop theme.
 */
#include "graphics/Color.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

struct ShiftCase {
    TColor color;
    // Above 0 moves each channel towards 255 by that share of the distance left; below 0 moves it
    // towards 0 by that share of its value.
    int percent;
    TColor expected;
};

class ShiftColorTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftColorTest, ShiftsEachChannel) {
    const ShiftCase &c = GetParam();
    EXPECT_EQ(ShiftColor(c.color, c.percent), c.expected)
        << std::hex << c.color << " by " << std::dec << c.percent;
}

// The amount of the shift is cut to a whole number before it is applied. 128 by 50 gives 128 + 63
// = 191, from 63.5; 255 by -50 gives 255 - 127 = 128, from 127.5.
INSTANTIATE_TEST_SUITE_P(
    Examples, ShiftColorTest,
    testing::Values(ShiftCase{clBlack, 35, RGBColor(89, 89, 89)},
                    ShiftCase{RGBColor(128, 128, 128), 50, RGBColor(191, 191, 191)},
                    ShiftCase{RGBColor(128, 128, 128), -50, RGBColor(64, 64, 64)},
                    ShiftCase{clWhite, -50, RGBColor(128, 128, 128)},
                    ShiftCase{RGBColor(255, 0, 0), 50, RGBColor(255, 127, 127)},
                    ShiftCase{RGBColor(86, 52, 18), 3, RGBColor(91, 58, 25)},
                    ShiftCase{clWhite, 1, clWhite}, ShiftCase{clWhite, 100, clWhite},
                    ShiftCase{clBlack, -1, clBlack}, ShiftCase{clBlack, -100, clBlack},
                    ShiftCase{RGBColor(10, 200, 255), 100, clWhite},
                    ShiftCase{RGBColor(10, 200, 255), -100, clBlack},
                    // Only percent 0 lets a top byte through, as ColorToRGB gave it.
                    ShiftCase{0x01123456, 0, 0x01123456}, ShiftCase{0x01000000, -50, clBlack}));

TEST(ColorToRGB, SystemColoursComeFromThePalette) {
    QColor text = QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
    const TColor rgb = RGBColor(text.red(), text.green(), text.blue());
    EXPECT_EQ(ColorToRGB(clWindowText), rgb);
    // Percent 0 still resolves a system colour, and a shift of one starts from its resolved value.
    EXPECT_EQ(ShiftColor(clWindowText, 0), rgb);
    EXPECT_EQ(ShiftColor(clWindowText, -50), ShiftColor(rgb, -50));
    EXPECT_EQ(ColorToRGB(0x464646), 0x464646u);
}

TEST(ColorIdents, NamedColoursRoundTripAndOthersHaveNoName) {
    for (TColor c : {clBlack, clMaroon, clGreen, clNavy, clGray, clWhite, clWindowText}) {
        auto ident = ColorToIdent(c);
        // Stops the test here, since reading an empty optional below would be undefined.
        ASSERT_TRUE(ident.has_value()) << std::hex << c;
        EXPECT_EQ(IdentToColor(*ident), c);
    }
    EXPECT_EQ(ColorToIdent(clMaroon), QByteArray("clMaroon"));
    EXPECT_FALSE(ColorToIdent(0x464646).has_value());
    // Names are matched with their case, and an unknown or empty name gives no value instead of a
    // default colour.
    EXPECT_FALSE(IdentToColor("clmaroon").has_value());
    EXPECT_FALSE(IdentToColor("").has_value());
}

} // namespace
