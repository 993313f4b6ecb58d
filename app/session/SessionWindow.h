#pragma once

// What the end of a session needs of the window it closes.
class TSessionWindow {
  public:
    // Closes at once, saving what it can; what it cannot save is told on stderr, and open boxes
    // close.
    virtual void EndSession() = 0;
    // True once the window has closed.
    virtual bool Closed() const = 0;

  protected:
    ~TSessionWindow() = default;
};
