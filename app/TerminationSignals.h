#pragma once

#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) into a call on the main
// thread, through a signalfd: no code runs in a signal handler. Construct it before any thread
// starts, so that every thread inherits the blocked signals and none takes them the old way.
class TTerminationSignals : public QObject {
    Q_OBJECT

  public:
    TTerminationSignals();
    ~TTerminationSignals() override;

    // Starts listening; needs the application's event loop. Each signal calls `onSignal`.
    void Watch(std::function<void()> onSignal);

  private:
    void Read();

    sigset_t signals_;
    int fd_ = -1;
    QSocketNotifier *notifier_ = nullptr;
    std::function<void()> onSignal_;
};
