// The program. It checks a replay itself, with the rules and the replay reader alone (Qt Core),
// and for anything else loads the game (window, sound, pads) from its library beside it: a
// check then costs a few milliseconds, not the loading of Qt Gui, Widgets, SDL and the sound
// libraries that it never uses.
#include "app/main/OwnFolder.h"
#include "app/verify/VerifyCommand.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

int main(int argc, char **argv) {
    // Checking a replay needs no display: the rules play it alone.
    if (argc == 3 && std::strcmp(argv[1], "--verify") == 0)
        return VerifyCommand(QString::fromLocal8Bit(argv[2]), stdout, stderr);
    // The game's library lies beside the program, in the build tree and where the package
    // installs both; nowhere else is it looked for.
    const std::optional<std::string> folder = OwnFolder();
    if (!folder) {
        std::fprintf(stderr, "DravexBrikon3: the game cannot be loaded: the program's own folder "
                             "cannot be found (/proc/self/exe cannot be read).\n");
        return 1;
    }
    const std::string library = *folder + DRAVEX_GAME_LIBRARY;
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
