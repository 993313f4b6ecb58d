#pragma once

#include <memory>
#include <string>

// A library opened by its soname while the program runs, released with the object but never
// unmapped. Opening one the process has already mapped (a test that links it) gives that copy.
class TSharedLibrary {
  public:
    explicit TSharedLibrary(const char *soname);

    // Empty when the library and every function asked for so far were found; else one line that
    // says what was missing.
    const std::string &Error() const { return error_; }

    // Sets `function` to the library's function `name`; on a miss it stays null and Error says
    // so. Call only while building the table, before the object is shared.
    template <typename TFunction> void Resolve(const char *name, TFunction *&function) {
        function = reinterpret_cast<TFunction *>(Symbol(name));
    }

  private:
    void *Symbol(const char *name);

    struct TClose {
        void operator()(void *handle) const;
    };
    std::unique_ptr<void, TClose> handle_;
    std::string soname_;
    std::string error_;
};
