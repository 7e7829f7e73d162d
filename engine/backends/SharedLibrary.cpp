/*
 * Wraps dlopen and dlsym, keeping the first failure as the text ok() tests.
 */
#include "engine/backends/SharedLibrary.h"

#include <dlfcn.h>

namespace engine::backends {

SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : std::string(file) + " cannot be loaded";
    }
}

void* SharedLibrary::address(const char* name)
{
    // To glibc's dlsym a null handle is RTLD_DEFAULT: it would search the libraries already loaded
    // instead of failing.
    if (!handle_)
        return nullptr;
    void* found = dlsym(handle_, name);
    if (!found && error_.empty())
        error_ = std::string(name) + " is missing from the library";
    return found;
}

} // namespace engine::backends
