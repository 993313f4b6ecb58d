/*
 * Finds the folder by cutting the program's own path after its last slash.
 */
#include "app/main/OwnFolder.h"

#include <unistd.h>

#include <cstddef>

std::optional<std::string> ReadSelfPath() {
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path without an error, so a result that fills the buffer counts as a
    // failure.
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size())
        return std::nullopt;
    path.resize(static_cast<std::size_t>(n));
    return path;
}

std::optional<std::string> OwnFolder(const TSelfPathReader &readSelf) {
    const std::optional<std::string> path = readSelf();
    // Only a full path names a folder that is surely the program's.
    if (!path || path->empty() || path->front() != '/')
        return std::nullopt;
    // "/opt/game/run" gives "/opt/game/".
    return path->substr(0, path->rfind('/') + 1);
}
