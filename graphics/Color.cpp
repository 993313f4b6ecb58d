/*
 * Resolves, shades and names colours by searching two constant tables from the front. One pairs
 * identifiers with colours and serves naming in both directions; the other gives each system
 * colour a palette role and a fallback. Naming compares unresolved values, so it needs no palette.
 */
#include "graphics/Color.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct NamedColor {
    std::string_view name;
    TColor color;
};

constexpr std::array kNamedColors{
    NamedColor{"clBlack", clBlack},
    NamedColor{"clMaroon", clMaroon},
    NamedColor{"clGreen", clGreen},
    NamedColor{"clNavy", clNavy},
    NamedColor{"clGray", clGray},
    NamedColor{"clWhite", clWhite},
    NamedColor{"clWindowText", clWindowText},
    NamedColor{"clWindow", clWindow},
    NamedColor{"clBtnFace", clBtnFace},
    NamedColor{"clBtnText", clBtnText},
    NamedColor{"clHighlight", clHighlight},
    NamedColor{"clHighlightText", clHighlightText},
};

struct SystemColor {
    TColor color;
    QPalette::ColorRole role;
    // Red is the low byte here too: 0x6A240A is red 0x0A, green 0x24, blue 0x6A.
    TColor fallback;
};

constexpr std::array kSystemColors{
    SystemColor{clWindowText, QPalette::WindowText, clBlack},
    SystemColor{clWindow, QPalette::Base, clWhite},
    SystemColor{clBtnFace, QPalette::Button, 0xC0C0C0},
    SystemColor{clBtnText, QPalette::ButtonText, clBlack},
    SystemColor{clHighlight, QPalette::Highlight, 0x6A240A},
    SystemColor{clHighlightText, QPalette::HighlightedText, clWhite},
};

TColor FromQColor(const QColor &c) {
    return RGBColor(c.red(), c.green(), c.blue());
}

} // namespace

TColor ColorToRGB(TColor color) {
    if ((color & clSystemColor) == 0)
        return color;
    for (const SystemColor &s : kSystemColors) {
        if (s.color != color)
            continue;
        // The cast also gives null under a plain QCoreApplication, which has no palette to ask.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
            return s.fallback;
        return FromQColor(QGuiApplication::palette().color(QPalette::Active, s.role));
    }
    return clBlack; // an unknown system colour: nothing on this system to show
}

TColor ShiftColor(TColor color, int percent) {
    // Resolved first, because ShiftRGB reads only the three low bytes: clWindow, 0x80000005, would
    // otherwise be shaded as red 5.
    return ShiftRGB(ColorToRGB(color), percent);
}

std::optional<QByteArray> ColorToIdent(TColor color) {
    for (const NamedColor &n : kNamedColors)
        if (n.color == color)
            return QByteArray(n.name.data(), static_cast<qsizetype>(n.name.size()));
    return std::nullopt;
}

qsizetype LongestColorIdent() {
    std::size_t longest = 0;
    for (const NamedColor &n : kNamedColors)
        longest = std::max(longest, n.name.size());
    return static_cast<qsizetype>(longest);
}

std::optional<TColor> IdentToColor(const QByteArray &ident) {
    // The whole identifier must match, case included: "clblack" finds nothing.
    for (const NamedColor &n : kNamedColors)
        if (std::string_view(ident.constData(), static_cast<size_t>(ident.size())) == n.name)
            return n.color;
    return std::nullopt;
}
