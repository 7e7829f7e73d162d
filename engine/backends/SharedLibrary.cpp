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
    if (!handle_)
        return nullptr;
    void* found = dlsym(handle_, name);
    if (!found && error_.empty())
        error_ = std::string(name) + " is missing from the library";
    return found;
}

} // namespace engine::backends

#if defined(__SANITIZE_ADDRESS__)
// The leak checker's walk of dynamic thread-local blocks crashes, after a run has ended well,
// on those of libraries opened at run time (the font library's, the GL driver's shader
// compiler's); it is told not to follow them. Every program that opens one links this file.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
