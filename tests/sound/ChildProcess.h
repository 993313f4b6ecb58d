#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A program started with plain fork and exec. Not QProcess: Qt starts programs with vfork-like
// clones, after which ThreadSanitizer no longer sees this process's own locks.
class TChildProcess {
  public:
    struct TOptions {
        std::vector<std::string> environment; // NAME=value each; empty: this process's own
        std::string outputFile;               // stdout and stderr; empty: a pipe to read
    };

    TChildProcess() = default;
    ~TChildProcess(); // stops it
    TChildProcess(const TChildProcess &) = delete;
    TChildProcess &operator=(const TChildProcess &) = delete;

    // False when it could not be started. The program ends with this process.
    bool Start(const std::vector<std::string> &arguments, const TOptions &options);
    pid_t Pid() const { return pid_; }
    bool Running();
    // What it wrote to the pipe, waiting up to `ms` for something to come; empty at its end.
    std::string Read(int ms);
    // Everything it writes until it ends, for at most `ms`; false when it did not end in time
    // (it is then killed) or ended with a status other than 0.
    bool Finish(int ms, std::string &output);
    // SIGTERM, then SIGKILL if it has not ended within a few seconds.
    void Stop();

  private:
    bool Reap(int ms);

    pid_t pid_ = -1;
    int output_ = -1;
    int status_ = -1;
};
