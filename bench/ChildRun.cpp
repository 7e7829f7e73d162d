/*
 * Starts a program with its standard output led into a pipe, collects the output until the pipe
 * closes, and only then waits for the exit status. The argument and environment strings are copied
 * into local vectors first, because the pointer arrays handed to the spawn point into them.
 */
#include "ChildRun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

extern char** environ;

namespace bench {
namespace {

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra)
{
    std::vector<std::string> merged(extra);
    for (char** e = environ; *e; ++e) {
        const char* equals = std::strchr(*e, '=');
        // The length takes in the "=", so that only whole names match: for "PATH=/bin" it is 5,
        // and an extra "PATHS=x" does not replace it.
        size_t length = equals ? size_t(equals - *e) + 1 : std::strlen(*e);
        bool replaced = false;
        for (const std::string& x : extra)
            replaced = replaced || x.compare(0, length, *e, length) == 0;
        if (!replaced)
            merged.emplace_back(*e);
    }
    return merged;
}

// The pointers borrow from the strings, which must stay alive and unchanged while the list is
// used; the closing null ends it for the spawn.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> list;
    for (std::string& s : strings)
        list.push_back(s.data());
    list.push_back(nullptr);
    return list;
}

} // namespace

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

double peakMegabytes()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    long kibibytes = 0;
    char line[256];
    while (f && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld", &kibibytes) == 1)
            break;
    if (f)
        std::fclose(f);
    return double(kibibytes) * 1024 / 1e6;
}

ChildRun runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
{
    ChildRun run;
    std::vector<std::string> args(argv), env = mergedEnvironment(environment);
    auto argp = pointers(args), envp = pointers(env);
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    run.startNs = monotonicNs();
    int failed = posix_spawn(&child, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a writing end, the read below would never see the end of the output.
    close(out[1]);
    char buffer[4096];
    for (ssize_t n; !failed && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, size_t(n));
    close(out[0]);
    if (failed)
        return run;
    int status = 0;
    // A child ended by a signal has no exit status, so -1 stays.
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

} // namespace bench
