#pragma once

class QWidget;

// Moves `window`, frame and all, to the middle of its screen's free area; off any screen, it
// stays where it is.
void CentreOnScreen(QWidget &window);
