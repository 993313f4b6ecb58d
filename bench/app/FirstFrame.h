#pragma once

#include <QObject>

#include <functional>
#include <string>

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
// The CPU time of the whole process since its exec, all threads, in nanoseconds: on a shared
// machine far steadier than the time to the first frame, which waits for other work.
long long ProcessCpuNs();
// The process's peak resident set (VmHWM) in KiB, or -1.
long long PeakResidentKiB();
// Whether SDL's library is mapped into the process now.
bool SdlMapped();

// What a start of `self child [kind]` printed, the child's environment first set by `prepare`;
// `startNs` is MonotonicNs() just before the start. Empty when it could not start or failed.
std::string ChildOutput(const char *self, const char *kind, long long &startNs,
                        const std::function<void()> &prepare = {});
