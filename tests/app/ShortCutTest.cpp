/*
 * Checks ShortCutToKeySequence against a table of stored key numbers, with and without modifier
 * bits.
 */
#include "app/menus/ShortCut.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortCut, StoredKeysBecomeQtKeys) {
    const struct {
        // The low byte is the key, the bits above it the modifiers: 0x2000 | 0x8000 | 0x71 is
        // Shift, Alt and 113, so F2.
        int stored;
        QKeySequence key;
    } cases[] = {
        {0, {}},
        {112, Qt::Key_F1},
        {113, Qt::Key_F2},
        {121, Qt::Key_F10},
        {123, Qt::Key_F12},
        {0x87, Qt::Key_F24},
        {32, Qt::Key_Space},
        {0x41, Qt::Key_A},
        {0x39, Qt::Key_9},
        {0x25, Qt::Key_Left},
        {0x4000 | 0x4E, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {0x2000 | 0x8000 | 0x71, QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F2)},
        {0xFF, {}}, // no Qt key
        {0x4000, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShortCutToKeySequence(c.stored), c.key) << c.stored;
}

} // namespace
