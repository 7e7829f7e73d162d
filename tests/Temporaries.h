#pragma once
// The temporary files that writes of a file leave beside it, as the tests look for them.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Files.h"

namespace test {

// The name a write of `path` cut short by a kill leaves behind: its process is gone.
inline std::string leftoverOf(const std::string& path)
{
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    return path + engine::Files::kTemporary + std::to_string(gone) + "-0";
}

// How many temporary files of `path` lie beside it.
inline int temporariesOf(const std::string& path)
{
    std::filesystem::path file(path);
    std::string prefix = file.filename().string() + engine::Files::kTemporary;
    std::error_code error;
    int n = 0;
    for (std::filesystem::directory_iterator it(file.parent_path(), error), end; !error && it != end;
         it.increment(error))
        n += it->path().filename().string().starts_with(prefix);
    return n;
}

} // namespace test
