#pragma once

#include <functional>
#include <optional>
#include <string>

// The path of the running program's own file, as the system tells it; none when it cannot.
using TSelfPathReader = std::function<std::optional<std::string>()>;

// Reads /proc/self/exe.
std::optional<std::string> ReadSelfPath();

// The folder of the running program's file, with its slash; none when the system cannot tell.
// The name the program was started by is no guide: started through PATH it has no folder, and
// the working directory is anyone's.
std::optional<std::string> OwnFolder(const TSelfPathReader &readSelf = ReadSelfPath);
