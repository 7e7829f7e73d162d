#pragma once
// A library opened while the game runs instead of linked to it. The sound and font libraries
// each bring a tree of some thirty others; loaded with the program, they held back the first
// picture by about a tenth. Opened on first use, they load while the splash is on screen.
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

} // namespace engine::backends
