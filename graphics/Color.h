#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

// Red in the low byte, green in the next, blue in the third. A set top bit names a system colour
// (its low byte is the index), which ColorToRGB turns into a plain colour.
using TColor = std::uint32_t;

inline constexpr TColor clSystemColor = 0x80000000u;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;

constexpr int RedOf(TColor c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(TColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr TColor RGBColor(int r, int g, int b) {
    return static_cast<TColor>(r) | static_cast<TColor>(g) << 8 | static_cast<TColor>(b) << 16;
}

// ShiftColor for a plain colour: needs no palette, so the rules that shade their shapes link
// without Qt Gui.
constexpr TColor ShiftRGB(TColor c, int percent) {
    const auto shift = [percent](int ch) {
        return percent > 0 ? ch + ((255 - ch) * percent) / 100 : ch - (ch * -percent) / 100;
    };
    return percent == 0 ? c : RGBColor(shift(RedOf(c)), shift(GreenOf(c)), shift(BlueOf(c)));
}

// System colours come from the application's palette (fixed fallbacks when there is no
// application); plain colours pass unchanged, top byte included.
TColor ColorToRGB(TColor color);

// Lightens (Percent > 0, toward white) or darkens (< 0, toward black) each channel.
// Percent 0 returns ColorToRGB(Color) as it is; callers keep Percent within -100..100.
TColor ShiftColor(TColor color, int percent);

// The identifier of a named colour ("clBlack", "clWindowText"), or nothing for other colours.
std::optional<QByteArray> ColorToIdent(TColor color);
// The length of the longest of those identifiers.
qsizetype LongestColorIdent();
// The colour an identifier names, or nothing when it names none.
std::optional<TColor> IdentToColor(const QByteArray &ident);
