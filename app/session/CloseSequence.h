#pragma once

#include <functional>
#include <utility>

// The window's close, in the order that loses the least: an open name query's entry is kept
// first, then the settings are saved (a failure may let the player keep the window open), then
// the entries not yet saved, which by then include the query's.
class TCloseSequence {
  public:
    struct TSteps {
        std::function<void()> KeepQueriedEntry;
        std::function<void()> SaveSettings; // may call Refuse
        std::function<void()> SaveScores;
    };
    explicit TCloseSequence(TSteps steps) : steps_(std::move(steps)) {}

    // True when the window closes now. A close asked again from a box of the close under way is
    // refused: that close decides.
    bool Close();
    // The settings could not be saved and the player keeps the window open.
    void Refuse() { refused_ = true; }
    // Closed for good, as after a close that went through; nothing more is saved.
    void SetClosed() { closed_ = true; }
    bool Closed() const { return closed_; }

  private:
    TSteps steps_;
    bool closed_ = false;
    bool closing_ = false;
    bool refused_ = false;
};
