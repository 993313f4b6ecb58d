#include "PulseServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kStartLimitMs = 10000;

QString ReadLog(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.read(4096)); // its start says why it stopped
}

} // namespace

TPulseServer::TPulseServer() {
    error_ = Start();
}

TPulseServer::~TPulseServer() {
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

QString TPulseServer::Start() {
    if (!dir_.isValid())
        return QStringLiteral("no temporary folder for the server");
    const QString run = dir_.filePath(QStringLiteral("run"));
    const QString clientConf = dir_.filePath(QStringLiteral("client.conf"));
    const QString socket = run + QStringLiteral("/native");
    const QString log = dir_.filePath(QStringLiteral("server.log"));
    QDir().mkpath(run);
    {
        QFile conf(clientConf);
        if (!conf.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write ") + clientConf;
        // The cookie goes here too, not into the home folder of whoever runs the tests.
        conf.write(QStringLiteral("autospawn = no\ncookie-file = %1\n")
                       .arg(dir_.filePath(QStringLiteral("cookie")))
                       .toLocal8Bit());
    }

    // Nothing of the caller's session: no D-Bus, no display, no user configuration.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(
                                           QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")));
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), run);
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), clientConf);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    server_.setProcessEnvironment(env);
    server_.setStandardOutputFile(log);
    server_.setStandardErrorFile(log);
    // Ends with this program even when it dies without running its destructors.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Root gets a warning from pulseaudio outside system mode, nothing more: a per-user server
    // in a runtime folder of its own is what it is made for, and the system mode would want a
    // user and a bus of its own. -n: no default script, only the modules named here.
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                   QStringLiteral("--system=no"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
                   QStringLiteral("--high-priority=no"), QStringLiteral("-F"),
                   QStringLiteral("/dev/null"), QStringLiteral("--log-target=stderr"),
                   QStringLiteral("--load=module-null-sink sink_name=%1 rate=44100").arg(kSink),
                   QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                       socket,
                   QStringLiteral("--load=module-suspend-on-idle")});
    if (!server_.waitForStarted(kStartLimitMs))
        return QStringLiteral("pulseaudio did not start (%1); scripts/setup installs it")
            .arg(server_.errorString());

    setenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit().constData(), 1);
    setenv("PULSE_CLIENTCONFIG", clientConf.toLocal8Bit().constData(), 1);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kStartLimitMs) {
        if (server_.state() == QProcess::NotRunning)
            return QStringLiteral("pulseaudio stopped at once: ") + ReadLog(log);
        if (!Pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})
                 .contains(QLatin1String(kSink)))
            QThread::msleep(50);
        else
            return {};
    }
    return QStringLiteral("pulseaudio did not answer within %1 s: ").arg(kStartLimitMs / 1000) +
           ReadLog(log);
}

void TPulseServer::SetUpClient(QProcess &process) const {
    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

QString TPulseServer::Pactl(const QStringList &arguments) const {
    QProcess pactl;
    SetUpClient(pactl);
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0) {
        pactl.kill();
        pactl.waitForFinished(1000);
        return {};
    }
    return QString::fromLocal8Bit(pactl.readAllStandardOutput());
}

int TPulseServer::OurSinkInputs() const {
    const QString ours = QStringLiteral("application.process.id = \"%1\"").arg(getpid());
    return static_cast<int>(
        Pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).count(ours));
}

QString TPulseServer::SinkState() const {
    const QString sinks = Pactl({QStringLiteral("list"), QStringLiteral("short"),
                                 QStringLiteral("sinks")});
    for (const QString &line : sinks.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 5 && fields[1] == QLatin1String(kSink))
            return fields[4].trimmed();
    }
    return QStringLiteral("(no sink)");
}

double TPulseServer::ServerCpuSeconds() const {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(server_.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.read(4096);
    // Fields after the command's closing parenthesis, from the state (field 3) on.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields[11].toDouble() + fields[12].toDouble(); // utime, stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TSinkRecording::TSinkRecording(const TPulseServer &server) {
    server.SetUpClient(parec_);
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("-d"), QStringLiteral("%1.monitor").arg(TPulseServer::kSink),
                  QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                  QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                  QStringLiteral("--latency-msec=5")});
    started_ = parec_.waitForStarted(5000);
}

TSinkRecording::~TSinkRecording() {
    if (parec_.state() == QProcess::NotRunning)
        return;
    parec_.terminate();
    if (!parec_.waitForFinished(3000)) {
        parec_.kill();
        parec_.waitForFinished(3000);
    }
}

std::int64_t TSinkRecording::LoudSamples(std::int16_t level, int ms) {
    if (ms > 0)
        parec_.waitForReadyRead(ms);
    pending_ += parec_.readAllStandardOutput();
    qsizetype i = 0;
    for (; i + 2 <= pending_.size(); i += 2) {
        std::int16_t sample;
        std::memcpy(&sample, pending_.constData() + i, 2);
        loud_ += sample > level || sample < -level;
    }
    pending_.remove(0, i);
    return loud_;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
