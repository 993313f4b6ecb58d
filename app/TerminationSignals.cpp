/*
 * Blocks the signals so that they wait in a descriptor, which a notifier watches from the event
 * loop; Read empties it and calls the handler.
 */
#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <sys/signalfd.h>
#include <unistd.h>

TTerminationSignals::TTerminationSignals() {
    sigemptyset(&signals_);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals_, signal);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    fd_ = signalfd(-1, &signals_, SFD_NONBLOCK | SFD_CLOEXEC);
}

TTerminationSignals::~TTerminationSignals() {
    // The notifier goes before the descriptor it watches is closed.
    delete notifier_;
    if (fd_ >= 0)
        close(fd_);
    pthread_sigmask(SIG_UNBLOCK, &signals_, nullptr);
}

void TTerminationSignals::Watch(std::function<void()> onSignal) {
    onSignal_ = std::move(onSignal);
    // A second Watch only swaps the callback; the notifier stays.
    if (fd_ < 0 || notifier_ != nullptr)
        return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, &TTerminationSignals::Read);
}

void TTerminationSignals::Read() {
    signalfd_siginfo info;
    bool received = false;
    // The descriptor does not block, so the loop ends once it is empty. Two signals waiting
    // together make one call.
    while (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        received = true;
    if (received && onSignal_)
        onSignal_();
}
