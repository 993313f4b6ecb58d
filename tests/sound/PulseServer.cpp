/*
 * Runs a pulseaudio process in a temporary folder and learns about it from the text that pactl
 * prints. The constructor does the whole start and blocks until the null sink is listed or the
 * start has failed; the resulting text, empty on success, is what Ready() tests. Start() also puts
 * the server's address into this process's environment. pactl and parec get no address in their
 * arguments, so a server has to be constructed before a query or a TSinkRecording.
 */
#include "PulseServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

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

std::string Var(const char *name, const QString &value) {
    return std::string(name) + "=" + value.toStdString();
}

} // namespace

// Start() uses dir_ and server_, which exist by then because the class declares them before
// error_. With error_ declared first, Start() would run on members not yet constructed.
TPulseServer::TPulseServer() : error_(Start()) {}

// Members are destroyed in reverse order of declaration, so server_ goes before dir_ removes the
// folder the server works in.
TPulseServer::~TPulseServer() = default; // stops the server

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
    const char *path = std::getenv("PATH");
    TChildProcess::TOptions options;
    options.environment = {
        std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"),
        Var("HOME", dir_.path()),
        Var("XDG_RUNTIME_DIR", run),
        Var("PULSE_RUNTIME_PATH", run),
        Var("PULSE_STATE_PATH", dir_.filePath(QStringLiteral("state"))),
        Var("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config"))),
        Var("PULSE_CLIENTCONFIG", clientConf),
        "DBUS_SESSION_BUS_ADDRESS=disabled:",
    };
    options.outputFile = log.toStdString();
    // Root gets a warning from pulseaudio outside system mode, nothing more: a per-user server
    // in a runtime folder of its own is what it is made for, and the system mode would want a
    // user and a bus of its own. -n: no default script, only the modules named here.
    const bool started = server_.Start(
        {"pulseaudio", "-n", "--daemonize=no", "--system=no", "--exit-idle-time=-1",
         "--use-pid-file=no", "--realtime=no", "--high-priority=no", "-F", "/dev/null",
         "--log-target=stderr",
         std::string("--load=module-null-sink rate=44100 sink_name=") + kSink,
         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket.toStdString(),
         "--load=module-suspend-on-idle"},
        options);
    if (!started)
        return QStringLiteral("pulseaudio could not be started");

    setenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit().constData(), 1);
    setenv("PULSE_CLIENTCONFIG", clientConf.toLocal8Bit().constData(), 1);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kStartLimitMs) {
        // Asked before pactl, so a server that has ended is reported at once, not after the full
        // wait.
        if (!server_.Running())
            return QStringLiteral("pulseaudio stopped at once (scripts/setup installs it): ") +
                   ReadLog(log);
        // A listed sink shows that both the socket and the null sink work. Until then the output
        // is empty or lacks the name, and the loop tries again. The empty string returned here
        // means success.
        if (Pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})
                .contains(QLatin1String(kSink)))
            return {};
        QThread::msleep(50);
    }
    return QStringLiteral("pulseaudio did not answer within %1 s: ").arg(kStartLimitMs / 1000) +
           ReadLog(log);
}

// A failed run looks like one that printed nothing: OurSinkInputs() then gives 0 and SinkState()
// "(no sink)".
QString TPulseServer::Pactl(const QStringList &arguments) const {
    std::vector<std::string> argv{"pactl"};
    for (const QString &argument : arguments)
        argv.push_back(argument.toStdString());
    TChildProcess pactl;
    std::string output;
    if (!pactl.Start(argv, {}) || !pactl.Finish(5000, output))
        return {};
    return QString::fromStdString(output);
}

int TPulseServer::OurSinkInputs() const {
    // The quotes enclose the whole number, so process 12 does not count the streams of process
    // 123.
    const QString ours = QStringLiteral("application.process.id = \"%1\"").arg(getpid());
    return static_cast<int>(
        Pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).count(ours));
}

QString TPulseServer::SinkState() const {
    const QString sinks =
        Pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")});
    for (const QString &line : sinks.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The tab-separated fields are index, name, driver, sample format and state. The size
        // check also passes over the empty piece after the last newline.
        if (fields.size() >= 5 && fields[1] == QLatin1String(kSink))
            return fields[4].trimmed();
    }
    return QStringLiteral("(no sink)");
}

double TPulseServer::ServerCpuSeconds() const {
    return ProcessCpuSeconds(server_.Pid());
}

// The parameter is not read, since parec finds the server through the environment. The format must
// match what LoudSamples() parses; one second is 44100 * 2 = 88200 samples.
TSinkRecording::TSinkRecording(const TPulseServer &) {
    started_ = parec_.Start({"parec", "-d", std::string(TPulseServer::kSink) + ".monitor",
                             "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                             "--latency-msec=5"},
                            {});
}

TSinkRecording::~TSinkRecording() = default; // stops parec

// The count runs on over the object's life, so calls with different levels add to one total.
std::int64_t TSinkRecording::LoudSamples(std::int16_t level, int ms) {
    // Whatever has come, waiting up to `ms` for the first bytes.
    for (std::string bytes = parec_.Read(ms); !bytes.empty(); bytes = parec_.Read(0)) {
        pending_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
        qsizetype i = 0;
        // With 5 bytes pending, samples are taken at 0 and 2 and i ends at 4; the fifth byte stays
        // as the first half of the next sample.
        for (; i + 2 <= pending_.size(); i += 2) {
            std::int16_t sample;
            std::memcpy(&sample, pending_.constData() + i, 2);
            loud_ += sample > level || sample < -level;
        }
        pending_.remove(0, i);
    }
    return loud_;
}

double ProcessCpuSeconds(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    // The command name may itself hold blanks and parentheses, hence the search for the last ')'
    // before splitting.
    const QByteArray text = stat.read(4096);
    // Fields after the command's closing parenthesis, from the state (field 3) on.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // fields[0] is field 3, so these are fields 14 and 15, in clock ticks: 250 ticks at 100 a
    // second are 2.5 s.
    const double ticks = fields[11].toDouble() + fields[12].toDouble(); // utime, stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessCpuSeconds() {
    // RUSAGE_SELF sums the threads of this process and leaves out its children, such as pactl.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
