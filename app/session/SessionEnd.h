#pragma once

class TEndDeadline;
class TSessionWindow;
class TTerminationSignals;

// What a termination signal does: `deadline` starts at once, on the thread that takes the signal,
// however long the main thread is held; the main thread then closes the window the session's way
// and leaves its event loops. Everything counts as saved only once the window has closed: a close
// already under way (its box of a failed save open) still has the scores to save after that.
// It listens from its construction, before the window exists, whose construction may show a box
// (an options file it cannot read, a settings file it cannot read): a signal then ends that box's
// event loop and any later one at once, and the window is closed as soon as it is there.
// Construct it once the application exists (the main thread's calls need its event loop).
class TSessionEnd {
  public:
    TSessionEnd(TTerminationSignals &endSignals, TEndDeadline &deadline);
    TSessionEnd(const TSessionEnd &) = delete;
    TSessionEnd &operator=(const TSessionEnd &) = delete;

    // The window a signal closes from now on; after a signal that came before, it closes at once.
    void SetWindow(TSessionWindow &window);
    // A signal has come: the session is over, and no event loop is to run any more.
    bool Ended() const { return ended_; }

  private:
    void End();

    TEndDeadline &deadline_;
    TSessionWindow *window_ = nullptr;
    bool ended_ = false;
};
