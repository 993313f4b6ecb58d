#pragma once

#include "sound/DravexSound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <utility>
#include <vector>

// The outcomes a sound reported, in order, and a way to let the event loop run until one comes.
class TNotifyLog {
  public:
    using Entry = std::pair<TSoundAction, TSoundMsg>;

    void Attach(TDravexSound &sound) {
        sound.SetOnNotify([this, &sound](QObject *sender, TSoundAction a, TSoundMsg m) {
            senderWasSound_ = senderWasSound_ && sender == &sound;
            entries.emplace_back(a, m);
        });
    }

    // Runs the event loop until `count` entries have come or `limitMs` has passed.
    bool WaitFor(size_t count, int limitMs = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (entries.size() < count && clock.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
        return entries.size() >= count;
    }

    // Runs the event loop for `ms`, for outcomes that must not come.
    static void Run(int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
    }

    bool SenderWasSound() const { return senderWasSound_; }

    std::vector<Entry> entries;

  private:
    bool senderWasSound_ = true;
};
