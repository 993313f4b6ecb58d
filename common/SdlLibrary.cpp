/*
 * Looks up the header's list of SDL functions by name and hands out the table only when no error
 * was recorded.
 */
#include "common/SdlLibrary.h"

#include "common/LoadedOnce.h"

TSdlLibrary::TSdlLibrary(const char *soname) : library_(soname) {
#define DRAVEX_SDL_RESOLVE(name) library_.Resolve("SDL_" #name, name);
    DRAVEX_SDL_FUNCTIONS(DRAVEX_SDL_RESOLVE)
#undef DRAVEX_SDL_RESOLVE
}

std::shared_ptr<const TSdlLibrary> TSdlLibrary::Load(const char *soname, std::string &error) {
    // make_shared cannot reach the private constructor.
    std::shared_ptr<const TSdlLibrary> library(new TSdlLibrary(soname));
    error = library->library_.Error();
    return error.empty() ? library : nullptr;
}

std::shared_ptr<const TSdlLibrary> TSdlLibrary::Shared() {
    // A failed load is kept as null too, so later calls do not retry.
    static const auto shared = LoadedOnce<TSdlLibrary>("no sound and no game controllers");
    return shared;
}
