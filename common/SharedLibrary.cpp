#include "common/SharedLibrary.h"

#include <dlfcn.h>

TSharedLibrary::TSharedLibrary(const char *soname) : soname_(soname) {
    // Local: its names stay out of the way of any other copy the process maps. Never unmapped:
    // what such a library keeps for the process's life (SDL's, its sound server's) must still be
    // its own when the leak checker looks at the end, and no late call may find it gone.
    handle_.reset(dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
    if (!handle_) {
        const char *why = dlerror();
        error_ = why != nullptr ? why : soname_ + ": cannot be loaded";
    }
}

void TSharedLibrary::TClose::operator()(void *handle) const {
    dlclose(handle);
}

void *TSharedLibrary::Symbol(const char *name) {
    if (!handle_)
        return nullptr;
    void *symbol = dlsym(handle_.get(), name);
    if (symbol == nullptr && error_.empty())
        error_ = soname_ + " has no " + name;
    return symbol;
}
