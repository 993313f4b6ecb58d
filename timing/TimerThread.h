#pragma once

#include <future>
#include <memory>

class TDravexTimer;
class TStopFlag;

// The worker behind a running TDravexTimer. It waits until the next tick is due, keeps the
// account of elapsed time and hands each due tick to the timer's thread; before handing the next
// it waits until the last has run. It owns itself: it ends and frees itself as soon as a stop is
// requested (at once while it waits, once its tick has run or been thrown away while one waits),
// after an error in the handler, or when its tick is thrown away unrun.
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
    // Posts the tick; `handed` becomes ready when it has run (holding what the handler threw) or
    // been thrown away unrun. False when stopped before posting.
    bool HandOver(std::future<void> &handed);

    TDravexTimer *timer_;
    int interval_;
    std::shared_ptr<TStopFlag> stop_;
};
