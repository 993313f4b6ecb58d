#pragma once

class TDravexBrikon;

// A dialog over the window takes the keys: a running game pauses, and stays paused for the player
// to resume. A null control, or a game not running, is left as it is.
void PauseForDialog(TDravexBrikon *control);
