#pragma once
// While one of these lives, the leak checker of sanitizer builds ignores new allocations.
// The GL driver keeps some of what it allocates when it starts and when it compiles its
// shaders for a first draw until the process ends; that is not ours to free, and must not
// hide our own leaks. Only driver calls are wrapped in it.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::backends {

struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
#else
    ~DriverAllocations() {} // not trivial, so a guard is not an unused variable
#endif
};

} // namespace engine::backends
