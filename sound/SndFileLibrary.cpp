/*
 * Loads the sndfile library at run time and looks up its functions by name, giving null if that
 * fails.
 */
#include "sound/SndFileLibrary.h"

#include "common/LoadedOnce.h"

TSndFileLibrary::TSndFileLibrary(const char *soname) : library_(soname) {
// An entry `x` of the function list fills member x from the symbol "sf_x".
#define DRAVEX_SNDFILE_RESOLVE(name) library_.Resolve("sf_" #name, name);
    DRAVEX_SNDFILE_FUNCTIONS(DRAVEX_SNDFILE_RESOLVE)
#undef DRAVEX_SNDFILE_RESOLVE
}

std::shared_ptr<const TSndFileLibrary> TSndFileLibrary::Load(const char *soname,
                                                             std::string &error) {
    std::shared_ptr<const TSndFileLibrary> library(new TSndFileLibrary(soname));
    error = library->library_.Error();
    return error.empty() ? library : nullptr;
}

std::shared_ptr<const TSndFileLibrary> TSndFileLibrary::Shared() {
    // Initialised once, so later calls get the same result, even a null one.
    static const auto shared = LoadedOnce<TSndFileLibrary>("no sound");
    return shared;
}
