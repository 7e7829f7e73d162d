#pragma once
// A library opened while the game runs instead of linked to it. The sound and font libraries
// each bring a tree of some thirty others, which would hold back the first picture by about a
// tenth if they loaded with the program. Opened on first use, they load while the splash is
// on screen.
#include <string>

namespace engine::backends {

class SharedLibrary {
public:
    // Loads `file` (a name the dynamic loader looks up, with its version); on failure ok()
    // is false and error() says why. The library is never closed: the sound library's
    // threads and exit hooks may outlive any owner it could have.
    explicit SharedLibrary(const char* file);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Points `slot` at the function `name`; one that is missing makes ok() false.
    template <class Function> void bind(Function*& slot, const char* name)
    {
        slot = reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name);
    void* handle_ = nullptr;
    std::string error_;
};

// A library's functions, from the library opened by the first call of open(), never before,
// and kept for the run. `Functions` is a struct of function pointers; `bind` points each at
// its function. Used from the game's thread.
template <class Functions> class LateLibrary {
public:
    using Bind = void (*)(SharedLibrary& library, Functions& into);
    using SayMissing = void (*)(const std::string& why);
    constexpr LateLibrary(const char* file, Bind bind) : file_(file), bind_(bind) {}

    // The functions, or null when the library or one of them is missing. The call that opens
    // it tells `sayMissing` why it cannot be had; later calls say nothing, so a run says it
    // once.
    const Functions* open(SayMissing sayMissing)
    {
        if (!tried_) {
            tried_ = true;
            SharedLibrary library(file_);
            bind_(library, functions_);
            ok_ = library.ok();
            if (!ok_)
                sayMissing(library.error());
        }
        return ok_ ? &functions_ : nullptr;
    }
    // Whether open() was called: a library never opened is not opened to close it.
    bool tried() const { return tried_; }
    // Only once open() has given them.
    const Functions& functions() const { return functions_; }

private:
    const char* file_;
    Bind bind_;
    Functions functions_{};
    bool tried_ = false, ok_ = false;
};

} // namespace engine::backends
