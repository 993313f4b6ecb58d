#include "app/session/TerminationSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler is handed no object, so the pipe it writes to is the one thing kept here;
// lock-free, so the handler may read it.
std::atomic<int> handlerPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void WriteToPipe(int) {
    const int savedErrno = errno;
    const int fd = handlerPipe.load();
    const char byte = 1;
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void Close(int &fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Reads whatever is waiting; a signalfd gives whole records, so the buffer holds several.
void Drain(int fd) {
    alignas(signalfd_siginfo) char buffer[8 * sizeof(signalfd_siginfo)];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
}

void Notify(int fd) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
}

} // namespace

int TTerminationSignals::OpenSignalFd(const sigset_t &wanted) {
    return ::signalfd(-1, &wanted, SFD_NONBLOCK | SFD_CLOEXEC);
}

TTerminationSignals::TTerminationSignals(TOpener open) {
    sigemptyset(&signals_);
    for (int signal : kSignals)
        sigaddset(&signals_, signal);
    // Without these nothing can be listened to, and the signals keep what they do by default.
    if (::pipe2(stopPipe_, O_CLOEXEC) != 0 || ::pipe2(mainPipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    blocked_ = pthread_sigmask(SIG_BLOCK, &signals_, nullptr) == 0;
    source_ = open(signals_);
    if (source_ < 0)
        UseHandler();
}

// Blocked, the signals would wait for a signalfd that is not there, and a logout or Ctrl+C
// would never end the program.
void TTerminationSignals::UseHandler() {
    if (blocked_)
        pthread_sigmask(SIG_UNBLOCK, &signals_, nullptr);
    blocked_ = false;
    if (handlerPipe.load() >= 0 || ::pipe2(handlerPipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // another one listens, or no pipe: the signals keep what they do by default
    handlerPipe.store(handlerPipe_[1]);
    struct sigaction action = {};
    action.sa_handler = WriteToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &previous_[i]);
    handled_ = true;
    source_ = handlerPipe_[0];
}

TTerminationSignals::~TTerminationSignals() {
    if (listener_.joinable()) {
        Notify(stopPipe_[1]);
        listener_.join();
    }
    delete notifier_;
    if (handled_) {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &previous_[i], nullptr);
        handlerPipe.store(-1);
        Close(handlerPipe_[1]);
        handlerPipe_[0] = -1; // it is source_
    }
    for (int *fd :
         {&source_, &handlerPipe_[0], &stopPipe_[0], &stopPipe_[1], &mainPipe_[0], &mainPipe_[1]})
        Close(*fd);
    if (blocked_)
        pthread_sigmask(SIG_UNBLOCK, &signals_, nullptr);
}

void TTerminationSignals::Watch(std::function<void()> atOnce, std::function<void()> onMain) {
    if (source_ < 0 || listener_.joinable())
        return;
    atOnce_ = std::move(atOnce);
    onMain_ = std::move(onMain);
    notifier_ = new QSocketNotifier(mainPipe_[0], QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, &TTerminationSignals::Read);
    listener_ = std::thread(&TTerminationSignals::Listen, this);
    pthread_setname_np(listener_.native_handle(), kListenerName);
}

void TTerminationSignals::Listen() {
    pollfd watched[] = {{source_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue; // the handler ran on this thread
            return;
        }
        if (watched[1].revents != 0 || (watched[0].revents & POLLIN) == 0)
            return;
        Drain(source_);
        if (atOnce_)
            atOnce_();
        Notify(mainPipe_[1]);
    }
}

void TTerminationSignals::Read() {
    Drain(mainPipe_[0]);
    if (onMain_)
        onMain_();
}
