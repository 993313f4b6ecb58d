#pragma once

class QObject;
class TDravexBrikon;

// The commands that act on the game: File > New Game, Finish Game and Pause, and whether the last
// two can be chosen. Each does nothing without a control, as while the window's components are
// rebuilt.

void NewGame(TDravexBrikon *control);
// Ends a game in progress, running or paused.
void FinishGame(TDravexBrikon *control);
// Pauses a running game, or resumes a paused one.
void PauseGame(TDravexBrikon *control);
// Enables `sender`, when it is an action, only while a game is in progress.
void EnableWhileInGame(QObject *sender, const TDravexBrikon *control);
