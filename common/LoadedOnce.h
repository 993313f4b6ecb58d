#pragma once

#include <cstdio>
#include <memory>
#include <string>

// A library's table loaded from its usual soname, or null after one line on standard error that
// says what goes without it and why. For the function-local constant of a Shared().
template <typename TLibrary> std::shared_ptr<const TLibrary> LoadedOnce(const char *without) {
    std::string error;
    std::shared_ptr<const TLibrary> library = TLibrary::Load(TLibrary::kSoname, error);
    if (!library)
        std::fprintf(stderr, "DravexBrikon3: %s: %s\n", without, error.c_str());
    return library;
}
