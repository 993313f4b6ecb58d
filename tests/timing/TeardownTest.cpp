#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Runs `program mode` in a process of its own and gives its wait status, or nothing when it has
// not ended within `timeout` (it is then killed). Plain fork and exec: the child does nothing else
// before exec, which keeps it safe in a process with threads.
std::optional<int> RunChild(const char *program, const char *mode,
                            std::chrono::milliseconds timeout) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, mode, static_cast<char *>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

// The application goes away while a timer's worker still sleeps or waits with a tick in the
// queue, or while the timer itself still runs: the process neither crashes nor hangs.
TEST(TDravexTimer, ApplicationTeardownWithWorkersStillAbout) {
    for (const char *mode : {"forgotten-worker-sleeping", "forgotten-worker-with-queued-tick",
                             "timer-outlives-application"}) {
        SCOPED_TRACE(mode);
        const std::optional<int> status = RunChild(TIMER_TEARDOWN, mode, std::chrono::seconds(30));
        ASSERT_TRUE(status.has_value()) << "hangs";
        ASSERT_TRUE(WIFEXITED(*status)) << "killed by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0);
    }
}

} // namespace
