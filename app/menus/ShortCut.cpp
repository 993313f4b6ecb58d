/*
 * Translates a stored key number into a Qt key sequence: the low byte selects the key, then the
 * modifier bits are added. For 0x404E the low byte 0x4E is 'N' and the bit 0x4000 adds Ctrl, which
 * gives Ctrl+N.
 */
#include "app/menus/ShortCut.h"

#include <utility>

namespace {

constexpr int kShift = 0x2000, kCtrl = 0x4000, kAlt = 0x8000;

// Virtual-key codes whose Qt key is not found by a rule below.
constexpr std::pair<int, Qt::Key> kNamedKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},     {0x0D, Qt::Key_Return},
    {0x13, Qt::Key_Pause},     {0x1B, Qt::Key_Escape},  {0x20, Qt::Key_Space},
    {0x21, Qt::Key_PageUp},    {0x22, Qt::Key_PageDown}, {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},      {0x25, Qt::Key_Left},    {0x26, Qt::Key_Up},
    {0x27, Qt::Key_Right},     {0x28, Qt::Key_Down},    {0x2D, Qt::Key_Insert},
    {0x2E, Qt::Key_Delete},
};

int QtKeyOf(int code) {
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
        return code; // Qt uses the same codes for digits and capital letters
    // The codes of F1 to F24 run without gaps, as Qt's do: 0x74 gives F1 + 4, which is F5.
    if (code >= 0x70 && code <= 0x87)
        return Qt::Key_F1 + (code - 0x70);
    for (auto [vk, key] : kNamedKeys)
        if (vk == code)
            return key;
    return 0;
}

} // namespace

QKeySequence ShortCutToKeySequence(TShortCut shortCut) {
    int key = QtKeyOf(shortCut & 0xFF);
    // Modifiers without a known key are dropped, so 0x4000 alone gives an empty sequence.
    if (key == 0)
        return {};
    if (shortCut & kShift)
        key |= Qt::SHIFT;
    if (shortCut & kCtrl)
        key |= Qt::CTRL;
    if (shortCut & kAlt)
        key |= Qt::ALT;
    return QKeySequence(key);
}
