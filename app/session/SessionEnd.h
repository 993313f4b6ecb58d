#pragma once

class TEndDeadline;
class TSessionWindow;
class TTerminationSignals;

// What a termination signal does: `deadline` starts at once, on the thread that takes the signal,
// however long the main thread is held; the main thread then closes `window` the session's way and
// leaves its event loops. Everything counts as saved only once the window has closed: a close
// already under way (its box of a failed save open) still has the scores to save after that.
void EndSessionOnSignals(TTerminationSignals &endSignals, TEndDeadline &deadline,
                         TSessionWindow &window);
