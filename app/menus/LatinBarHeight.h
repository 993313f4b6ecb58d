#pragma once

class QMenuBar;

// Holds a menu bar, empty as yet, at the height it has with Latin captions, its items included.
// Captions in a script the bar's face lacks come from a face with taller lines (Japanese and
// Chinese from Noto CJK): the bar, and so the window and the place the settings file stores for
// it, would depend on the language, and a taller item in a bar held at the Latin height would be
// moved into the bar's overflow button.
void HoldLatinHeight(QMenuBar &bar);
