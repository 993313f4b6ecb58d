#pragma once

// What may stand under a file's name besides a regular file, for the readers that must refuse
// each without waiting: a pipe with no writer holds a blocking open for ever.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace special {

enum class TKind {
    Pipe,
    Socket,
    Device,
    Directory,
    LinkToPipe,
    LinkToSocket,
    LinkToDevice,
    LinkToDirectory,
};

struct TCase {
    const char *what;
    const char *name; // for a test's name
    TKind kind;
};

inline void PrintTo(const TCase &c, std::ostream *out) {
    *out << c.what;
}

inline const std::vector<TCase> &Cases() {
    static const std::vector<TCase> cases = {
        {"a named pipe", "Pipe", TKind::Pipe},
        {"a socket", "Socket", TKind::Socket},
        {"a device", "Device", TKind::Device},
        {"a directory", "Directory", TKind::Directory},
        {"a link to a named pipe", "LinkToPipe", TKind::LinkToPipe},
        {"a link to a socket", "LinkToSocket", TKind::LinkToSocket},
        {"a link to a device", "LinkToDevice", TKind::LinkToDevice},
        {"a link to a directory", "LinkToDirectory", TKind::LinkToDirectory},
    };
    return cases;
}

inline bool MakeSocket(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd); // the socket's name stays on disk, with nobody listening
    return bound;
}

// A character device like /dev/zero, made in the test's own folder (only root may): a reader or
// writer that wrongly follows the name then harms that copy, never the system's device.
inline bool MakeDevice(const QString &path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
}

// Makes `kind` under `path`; a link's target goes beside it, under the path's name plus
// ".target". False when it cannot be made (a device, without root).
inline bool Make(TKind kind, const QString &path) {
    const QString target = path + QStringLiteral(".target");
    const auto link = [&](bool made) { return made && QFile::link(target, path); };
    switch (kind) {
    case TKind::Pipe:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case TKind::Socket:
        return MakeSocket(path);
    case TKind::Device:
        return MakeDevice(path);
    case TKind::Directory:
        return QDir().mkdir(path);
    case TKind::LinkToPipe:
        return link(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
    case TKind::LinkToSocket:
        return link(MakeSocket(target));
    case TKind::LinkToDevice:
        return link(MakeDevice(target));
    case TKind::LinkToDirectory:
        return link(QDir().mkdir(target));
    }
    return false;
}

// Removes what Make made under `path`.
inline void Remove(const QString &path) {
    for (const QString &name : {path, path + QStringLiteral(".target")}) {
        if (QFileInfo(name).isDir() && !QFileInfo(name).isSymLink())
            QDir(name).removeRecursively();
        else
            QFile::remove(name);
    }
}

// Runs `read` on this thread and tells whether it came back within `bound`. One that does not is
// let go: past the bound a watchdog opens whatever pipe is under `path` for writing and closes it
// again, which ends a blocked open, so a failing reader fails the test instead of hanging it.
inline bool ReturnsWithoutWaiting(const QString &path, const std::function<void()> &read,
                                  std::chrono::milliseconds bound = std::chrono::seconds(5)) {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool late = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (ended.wait_for(lock, bound, [&] { return done; }))
            return;
        late = true;
        while (!ended.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; })) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    read();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    ended.notify_all();
    watchdog.join();
    return !late;
}

} // namespace special
