/*
 * Takes a process's time and memory figures and starts children whose output is collected. An
 * event filter catches the first paint, and a pipe carries a child's output back to the parent.
 * The start time is read before the fork, so it can be set against the child's own monotonic
 * readings.
 */
#include "FirstFrame.h"

#include <QEvent>
#include <QFile>
#include <QTimer>

#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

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

long long ProcessCpuNs() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1'000'000'000LL + used.tv_nsec;
}

long long PeakResidentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Drops the six characters of the label: "VmHWM:   5120 kB" trims to "5120 kB" and gives 5120.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

bool SdlMapped() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2");
}

std::string ChildOutput(const char *self, const char *kind, long long &startNs,
                        const std::function<void()> &prepare) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    startNs = MonotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (prepare)
            prepare();
        execl(self, self, "child", kind, static_cast<char *>(nullptr));
        // Reached only when exec fails; the nonzero status makes the parent return an empty
        // string.
        _exit(127);
    }
    // While the parent held a write end, read would never report the end of the output.
    close(pipeFds[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after the reading, since a child blocked on a full pipe would never exit.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return text;
}
