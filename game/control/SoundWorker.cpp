/*
 * Runs a loop on a thread of its own that plays the recorded request, falls asleep and, once
 * woken, reads the request again. Callers and the loop share request_, asleep_ and stop_, all
 * under mutex_, while playing and closing happen outside the lock, so a new request need not wait
 * for a sound to end. Clearing asleep_ is what ends a sleep; the notification only makes the loop
 * look at it.
 */
#include "game/control/SoundWorker.h"

#include "common/Exception.h"
#include "sound/DravexSound.h"

#include <QString>

#include <system_error>

TSoundWorker::~TSoundWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // The sleeper waits for this flag and not for stop_, so without this line the join would
        // never return.
        asleep_ = false;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void TSoundWorker::Play(TDravexSound *sound) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        request_ = sound;
        sound->SetWait(true);
        // Not set at the first request: the thread started below finds request_ by itself, as it
        // cannot read it before this lock is let go.
        if (asleep_) {
            asleep_ = false;
            wake = true;
        }
        if (!thread_.joinable()) {
            try {
                thread_ = std::thread([this] {
                    try {
                        Execute();
                    } catch (...) {
                        // An error while closing a sound ends the run; nothing is shown.
                    }
                });
            } catch (const std::system_error &e) {
                throw Exception(QString::fromLocal8Bit(e.what()));
            }
        }
    }
    if (wake)
        wake_.notify_one();
}

bool TSoundWorker::WaitUntilAsleep(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return fellAsleep_.wait_for(lock, limit, [this] { return asleep_; });
}

TDravexSound *TSoundWorker::SleepUnlessStopped() {
    std::unique_lock lock(mutex_);
    if (stop_)
        return nullptr;
    // Tested and fallen asleep under one lock: a stop given now wakes this wait.
    asleep_ = true;
    fellAsleep_.notify_all();
    wake_.wait(lock, [this] { return !asleep_; });
    // A stop during the sleep also ends up here; Execute sees stop_ at the top of its loop and
    // plays nothing more.
    return request_;
}

void TSoundWorker::Execute() {
    TDravexSound *sound = nullptr;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_)
                break;
            sound = request_;
        }
        try {
            sound->Play();
        } catch (...) {
            // A sound that cannot be played is not played; the worker sleeps as usual.
        }
        TDravexSound *next = SleepUnlessStopped();
        if (next == nullptr)
            break;
        // The same sound asked for again is played without being closed in between.
        if (next != sound)
            sound->Close();
    }
    TDravexSound *last = nullptr;
    {
        std::lock_guard lock(mutex_);
        last = request_;
    }
    if (last != nullptr)
        last->Close();
}
