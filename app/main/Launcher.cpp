// The program. It checks a replay itself, with the rules and the replay reader alone (Qt Core),
// and for anything else loads the game (window, sound, pads) from its library beside it: a
// check then costs a few milliseconds, not the loading of Qt Gui, Widgets, SDL and the sound
// libraries that it never uses.
#include "app/verify/VerifyCommand.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The folder of this program's file, with its slash: the game's library lies beside it, in the
// build tree and where the package installs both.
std::string OwnFolder(const char *argv0) {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n > 0 && static_cast<std::size_t>(n) < path.size())
        path.resize(static_cast<std::size_t>(n));
    else
        path = argv0; // no /proc: the path it was started by
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

} // namespace

int main(int argc, char **argv) {
    // Checking a replay needs no display: the rules play it alone.
    if (argc == 3 && std::strcmp(argv[1], "--verify") == 0)
        return VerifyCommand(QString::fromLocal8Bit(argv[2]), stdout, stderr);
    const std::string library = OwnFolder(argv[0]) + DRAVEX_GAME_LIBRARY;
    void *game = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (game == nullptr) {
        std::fprintf(stderr,
                     "DravexBrikon3: the game cannot be loaded: %s\n"
                     "Install the game again; only `DravexBrikon3 --verify FILE` works without "
                     "it.\n",
                     dlerror());
        return 1;
    }
    const auto run = reinterpret_cast<int (*)(int, char **)>(dlsym(game, "DravexBrikonGame"));
    if (run == nullptr) {
        std::fprintf(stderr,
                     "DravexBrikon3: %s is not this game's library (%s).\n"
                     "Install the game again.\n",
                     library.c_str(), dlerror());
        return 1;
    }
    return run(argc, argv);
}
