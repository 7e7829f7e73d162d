// Loaded into a program before its libraries (LD_PRELOAD): at the program's first present
// it writes the monotonic clock, in nanoseconds, and its peak resident memory so far, in
// kibibytes, to the file named by PLUM_PRESENT_STAMP and ends the process at once. The clock is the system's, so the
// parent that started the program reads the launch as the stamp minus its own reading before the start.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(void* window)
{
    using Swap = void (*)(void*);
    auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (real)
        real(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long peak = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) && std::sscanf(line, "VmHWM: %ld", &peak) != 1) {
        }
        std::fclose(status);
    }
    if (const char* path = std::getenv("PLUM_PRESENT_STAMP")) {
        char text[64];
        int length = std::snprintf(text, sizeof text, "%lld %ld\n", now.tv_sec * 1000000000LL + now.tv_nsec, peak);
        int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file >= 0 && length > 0) {
            (void)!write(file, text, static_cast<size_t>(length));
            close(file);
        }
    }
    _exit(0); // the peak memory so far is the process's peak: nothing after the first frame counts
}
