#pragma once

#include "common/SharedLibrary.h"

#include <sndfile.h>

#include <memory>
#include <string>

// The libsndfile functions the decoder calls, each under its name without the prefix. Loaded at
// the first sound, after the first frame: it and its codecs are many libraries to map.
#define DRAVEX_SNDFILE_FUNCTIONS(X)                                                                \
    X(open_virtual)                                                                                \
    X(readf_float)                                                                                 \
    X(close)

// Shared as const: nothing changes once loaded, so any thread may call through it.
class TSndFileLibrary {
  public:
    static constexpr const char *kSoname = "libsndfile.so.1";

    // The process's copy, loaded on the first call (from any thread) and kept; null when it
    // cannot be loaded, which the first call says in one line on standard error.
    static std::shared_ptr<const TSndFileLibrary> Shared();
    // A copy from `soname`; null, with `error` saying why, when the library or one of the
    // functions is missing.
    static std::shared_ptr<const TSndFileLibrary> Load(const char *soname, std::string &error);

#define DRAVEX_SNDFILE_POINTER(name) decltype(&::sf_##name) name = nullptr;
    DRAVEX_SNDFILE_FUNCTIONS(DRAVEX_SNDFILE_POINTER)
#undef DRAVEX_SNDFILE_POINTER

  private:
    explicit TSndFileLibrary(const char *soname);

    TSharedLibrary library_;
};
