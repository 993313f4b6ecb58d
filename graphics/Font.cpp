/*
 * Keeps a font's attributes and builds a QFont from them on request. Each setter returns early on
 * an equal value, and otherwise stores before calling Changed, so a handler reads the new value.
 */
#include "graphics/Font.h"

#include <algorithm>

namespace {

// A corrupt stored height must not ask for a glyph the size of a house.
constexpr long long kMaxPixelHeight = 256;

} // namespace

void TFont::SetCharset(TFontCharset charset) {
    if (charset == charset_)
        return;
    charset_ = charset;
    Changed();
}

void TFont::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == height_)
        return;
    height_ = height;
    Changed();
}

void TFont::SetName(const QString &name) {
    if (name == name_)
        return;
    name_ = name;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == style_)
        return;
    style_ = style;
    Changed();
}

QFont TFont::ToQFont() const {
    QFont font(name_);
    // Widened before negating, since the lowest int has no positive counterpart: -11 gives 11
    // pixels, and 0 is raised to 1 below.
    const long long pixels = height_ < 0 ? -static_cast<long long>(height_) : height_;
    font.setPixelSize(static_cast<int>(std::clamp(pixels, 1LL, kMaxPixelHeight)));
    font.setBold(style_.testFlag(fsBold));
    font.setItalic(style_.testFlag(fsItalic));
    font.setUnderline(style_.testFlag(fsUnderline));
    font.setStrikeOut(style_.testFlag(fsStrikeOut));
    return font;
}
