#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class TDravexSound;

// The game's sound worker: plays one requested sound at a time to its end on its own thread
// and sleeps between sounds. Requests are not queued: one made while a sound plays only
// replaces the recorded request, and a wake-up counts only while the worker sleeps. The sound
// played last stays open until a different one is requested (or the worker ends). The thread
// starts at the first request; errors of a play are ignored, an error while closing a sound
// ends the worker's run.
class TSoundWorker {
  public:
    TSoundWorker() = default;
    // Stops the worker, wakes it and waits for it: for a play under way to its end, for a
    // sleeping worker only as long as it takes to close its sound.
    ~TSoundWorker();
    TSoundWorker(const TSoundWorker &) = delete;
    TSoundWorker &operator=(const TSoundWorker &) = delete;

    // Records `sound` as the request, sets its Wait and wakes the worker if it sleeps. The
    // sound must outlive the worker. Throws Exception when the thread cannot be started.
    void Play(TDravexSound *sound);

    // True once the worker has gone to sleep after a request, within `limit`; for tests.
    bool WaitUntilAsleep(std::chrono::milliseconds limit);

  private:
    void Execute();
    // Sleeps until woken; the sound recorded then. Null when a stop was requested first.
    TDravexSound *SleepUnlessStopped();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable fellAsleep_;
    TDravexSound *request_ = nullptr;
    bool asleep_ = false;
    bool stop_ = false;
    std::thread thread_;
};
