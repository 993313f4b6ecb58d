#pragma once

#include "ChildProcess.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

// A private PulseAudio server for one test or measuring program: its own runtime folder, one
// null sink, no autospawn, nothing of the user's session. Made before the program's first sound
// (it points this process's PulseAudio clients at itself) and stopped when destroyed; should
// the program die first, the server is told to end too.
class TPulseServer {
  public:
    static constexpr const char *kSink = "dravex_test";

    TPulseServer();
    ~TPulseServer();
    TPulseServer(const TPulseServer &) = delete;
    TPulseServer &operator=(const TPulseServer &) = delete;

    // False when the server did not start; Error() then says why.
    bool Ready() const { return error_.isEmpty(); }
    const QString &Error() const { return error_; }

    // pactl's output; empty when pactl fails.
    QString Pactl(const QStringList &arguments) const;
    // The server's streams that this process plays.
    int OurSinkInputs() const;
    // The null sink's state as pactl names it: RUNNING, IDLE or SUSPENDED.
    QString SinkState() const;
    // Seconds of CPU the server has used so far.
    double ServerCpuSeconds() const;

  private:
    QString Start();

    QTemporaryDir dir_;
    TChildProcess server_;
    QString error_;
};

// What the null sink plays, recorded from its monitor while this object lives.
class TSinkRecording {
  public:
    explicit TSinkRecording(const TPulseServer &server);
    ~TSinkRecording();
    TSinkRecording(const TSinkRecording &) = delete;
    TSinkRecording &operator=(const TSinkRecording &) = delete;

    bool Started() const { return started_; }
    // Reads what has arrived, waiting up to `ms` for more; samples louder than `level` so far.
    std::int64_t LoudSamples(std::int16_t level, int ms = 0);

  private:
    TChildProcess parec_;
    bool started_ = false;
    QByteArray pending_; // an odd byte left from the last read
    std::int64_t loud_ = 0;
};

// Seconds of CPU (user and system) this process has used.
double ProcessCpuSeconds();
// Seconds of CPU process `pid` has used, from /proc; -1 when it cannot be read.
double ProcessCpuSeconds(pid_t pid);
