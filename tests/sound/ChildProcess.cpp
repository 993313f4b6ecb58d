/*
 * Runs a program as a child process, collects what it prints and finds out how it ended. Start
 * forks and leaves the read end of a pipe in output_, unless the output goes to a file; Read and
 * Finish take from that pipe. Reap alone collects the exit status, and it resets pid_, so a
 * positive pid_ means a child still to be waited for. Stop ends the child and closes the pipe.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

extern char **environ;

namespace {

// The pointers borrow from the strings, which must outlive them. The closing null is the end mark
// that exec requires.
std::vector<char *> Pointers(const std::vector<std::string> &strings) {
    std::vector<char *> pointers;
    for (const std::string &s : strings)
        pointers.push_back(const_cast<char *>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

TChildProcess::~TChildProcess() {
    Stop();
}

bool TChildProcess::Start(const std::vector<std::string> &arguments, const TOptions &options) {
    if (arguments.empty() || pid_ > 0)
        return false;
    // Everything the child needs is made before the fork: after it, only calls safe there.
    std::vector<char *> argv = Pointers(arguments);
    std::vector<char *> envp = Pointers(options.environment);
    char **env = options.environment.empty() ? environ : envp.data();
    int pipeEnds[2] = {-1, -1};
    int out = -1;
    if (options.outputFile.empty()) {
        // Close-on-exec keeps the pipe's own descriptors out of the new program; the copies made
        // by dup2 lack the flag and survive.
        if (pipe2(pipeEnds, O_CLOEXEC) != 0)
            return false;
        out = pipeEnds[1];
    } else {
        out = open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0)
            return false;
    }
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // The signal covers only a parent that dies after this call, hence the check of getppid
        // right after it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127); // the parent is already gone
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execve(argv[0], argv.data(), env);
        // Reached only if execve failed; a name without a slash is now searched for along PATH.
        execvpe(argv[0], argv.data(), env);
        static constexpr char kNotRun[] = "the program could not be run: is it installed?\n";
        (void)!write(STDERR_FILENO, kNotRun, sizeof kNotRun - 1);
        _exit(127);
    }
    // While the parent held the write end, reading would never reach the end of the pipe.
    close(out);
    if (pid_ < 0) {
        if (pipeEnds[0] >= 0)
            close(pipeEnds[0]);
        return false;
    }
    output_ = pipeEnds[0];
    return true;
}

// Looks at least once, so 0 ms is a single check. If waitpid fails, the child counts as gone with
// status -1, which WIFEXITED rejects, so Finish gives false.
bool TChildProcess::Reap(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_ || done < 0) {
            status_ = done == pid_ ? status : -1;
            pid_ = -1;
            return true;
        }
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool TChildProcess::Running() {
    return pid_ > 0 && !Reap(0);
}

std::string TChildProcess::Read(int ms) {
    if (output_ < 0)
        return {};
    pollfd fd{output_, POLLIN, 0};
    if (poll(&fd, 1, ms) <= 0)
        return {};
    char buffer[65536];
    const ssize_t n = read(output_, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

bool TChildProcess::Finish(int ms, std::string &output) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (output_ >= 0 && std::chrono::steady_clock::now() < until) {
        pollfd fd{output_, POLLIN, 0};
        // Short waits let the loop check the time again.
        if (poll(&fd, 1, 10) <= 0)
            continue;
        char buffer[65536];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n <= 0)
            break; // its end
        // Past 1048576 bytes the output is still read but dropped, so the child does not block on
        // a full pipe.
        if (output.size() < (1u << 20)) // a bound on what a client may say
            output.append(buffer, static_cast<size_t>(n));
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    // With the time used up, left is negative and becomes 0: one last look before stopping.
    if (pid_ > 0 && !Reap(static_cast<int>(std::max<long>(left.count(), 0)))) {
        Stop();
        return false;
    }
    return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
}

void TChildProcess::Stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        if (!Reap(5000)) {
            kill(pid_, SIGKILL);
            // Collects the killed child, so that it does not stay a zombie.
            Reap(5000);
        }
    }
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
}
