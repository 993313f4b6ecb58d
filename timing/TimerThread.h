#pragma once

#include <memory>

class TDravexTimer;
class TStopFlag;

// The worker behind a running TDravexTimer. It waits until the next tick is due, keeps the
// account of elapsed time and hands each due tick to the timer's thread, waiting until it has run.
// It owns itself: it ends and frees itself as soon as a stop is requested (at once while it
// waits, after the hand-over while a tick waits), after an error in the handler, or when its tick
// is thrown away unrun.
class TTimerThread {
  public:
    // Starts a worker for `timer` that reads no interval but `interval`. Throws Exception when
    // the system cannot start a thread.
    static void Start(TDravexTimer *timer, int interval, std::shared_ptr<TStopFlag> stop);

    // On the timer's thread: calls the timer's handler unless a stop was requested. The flag is
    // tested first, as a stopped worker's timer may already be retimed or destroyed.
    void DoTimer();

  private:
    TTimerThread(TDravexTimer *timer, int interval, std::shared_ptr<TStopFlag> stop);

    void Execute();
    // Posts the tick and waits for it. False when stopped before posting; rethrows what the
    // handler threw, and throws when the tick was thrown away unrun.
    bool HandOver();

    TDravexTimer *timer_;
    int interval_;
    std::shared_ptr<TStopFlag> stop_;
};
