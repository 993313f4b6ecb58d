#pragma once

#include <QObject>

#include <csignal>
#include <functional>
#include <thread>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) into two calls: one at
// once on a thread of its own, whatever the main thread is doing, then one on the main thread's
// event loop. The signals are read from a signalfd, so no code runs in a signal handler.
// Construct it before any thread starts, so that every thread inherits the blocked signals and
// none takes them the old way. Where no signalfd can be had, the signals are left unblocked and
// taken by a handler that only writes to a pipe, which the same thread reads.
class TTerminationSignals : public QObject {
    Q_OBJECT

  public:
    // Opens the descriptor the blocked signals are read from; -1 when it cannot.
    using TOpener = int (*)(const sigset_t &wanted);
    static int OpenSignalFd(const sigset_t &wanted);

    // The listening thread's name, as the system shows it.
    static constexpr char kListenerName[] = "end signals";

    explicit TTerminationSignals(TOpener open = OpenSignalFd);
    ~TTerminationSignals() override;
    TTerminationSignals(const TTerminationSignals &) = delete;
    TTerminationSignals &operator=(const TTerminationSignals &) = delete;

    // Starts listening; `onMain` needs the calling thread's event loop. Each signal (or several
    // that come together) calls `atOnce` on the listening thread, then `onMain` on this one.
    void Watch(std::function<void()> atOnce, std::function<void()> onMain);

  private:
    void UseHandler();
    void Listen();
    void Read();

    sigset_t signals_;
    bool blocked_ = false;
    bool handled_ = false;
    struct sigaction previous_[3] = {};
    int source_ = -1; // readable once a signal came: the signalfd or the handler's pipe
    int handlerPipe_[2] = {-1, -1};
    int stopPipe_[2] = {-1, -1};
    int mainPipe_[2] = {-1, -1}; // from the listening thread to the main thread
    QSocketNotifier *notifier_ = nullptr;
    std::function<void()> atOnce_;
    std::function<void()> onMain_;
    std::thread listener_;
};
