#pragma once

#include <QKeySequence>

// A stored key: a virtual-key code in the low byte, plus 0x2000 for Shift, 0x4000 for Ctrl and
// 0x8000 for Alt. 0 is no key.
using TShortCut = int;

// The Qt key of a stored key; an empty sequence for 0 and for codes that have no Qt key here.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);
