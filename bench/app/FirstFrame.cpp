#include "FirstFrame.h"

#include <QEvent>
#include <QFile>
#include <QTimer>

#include <ctime>

TFirstFrame::TFirstFrame(QObject *watched, std::function<void()> done)
    : QObject(watched), done_(std::move(done)) {
    watched->installEventFilter(this);
}

bool TFirstFrame::eventFilter(QObject *, QEvent *event) {
    if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        // The frame is painted once this event has been handled.
        QTimer::singleShot(0, this, [this] { done_(); });
    }
    return false;
}

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long long PeakResidentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}
