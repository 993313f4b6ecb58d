#pragma once

#include <QObject>

#include <functional>

// Calls `done` once, right after the first paint event of the watched widget has been handled.
class TFirstFrame : public QObject {
  public:
    TFirstFrame(QObject *watched, std::function<void()> done);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    std::function<void()> done_;
    bool seen_ = false;
};

// CLOCK_MONOTONIC in nanoseconds: the same clock in the parent and in the child it starts.
long long MonotonicNs();
// The process's peak resident set (VmHWM) in KiB, or -1.
long long PeakResidentKiB();
