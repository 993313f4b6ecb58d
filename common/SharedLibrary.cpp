#include "common/SharedLibrary.h"

#include <dlfcn.h>

TSharedLibrary::TSharedLibrary(const char *soname) : soname_(soname) {
    // Local: its names stay out of the way of any other copy the process maps.
    handle_.reset(dlopen(soname, RTLD_NOW | RTLD_LOCAL));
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
