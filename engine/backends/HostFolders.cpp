/*
 * Resolves the folders a host needs from the environment, the program's own place and the file
 * system. Candidates are tested with isFolder and returned through clean, so callers get absolute
 * paths without "..". Failure shows as an empty result, not an exception from a folder test;
 * userFolder also gives the reason.
 */
#include "engine/backends/HostFolders.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace engine::backends {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path)
{
    // The error_code form does not throw for a path that cannot be examined; such a path counts as
    // no folder.
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// Absolute, so that a later change of working folder does not matter, and with no slash at
// the end, as names are joined to it with one.
std::string clean(const fs::path& path)
{
    std::error_code error;
    // Works on the text alone: "/opt/game/bin/../assets/" becomes "/opt/game/assets/", and the
    // loop then drops the slash. The size test keeps the root "/" whole.
    std::string out = fs::absolute(path, error).lexically_normal().string();
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

// Takes ownership: SDL allocated the string, so it is copied and then released with SDL_free. Null
// becomes an empty string.
std::string sdlPath(char* path)
{
    std::string out = path ? path : "";
    SDL_free(path);
    return out;
}

} // namespace

std::string HostFolders::executableFolder() { return sdlPath(SDL_GetBasePath()); }

std::string HostFolders::userFolder(const std::string& app, std::string& problem)
{
    problem.clear();
    // As the desktop's convention has it: a relative XDG_DATA_HOME counts as none.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (data && data[0] == '/')
        base = data;
    else if (home && home[0] == '/')
        base = fs::path(home) / ".local/share";
    if (base.empty()) {
        problem = "neither XDG_DATA_HOME nor HOME names a folder";
        return {};
    }
    fs::path folder = base / app;
    std::error_code error;
    fs::create_directories(folder, error);
    // Checks that a folder really stands there before its permissions are asked about.
    if (!error && !fs::is_directory(folder, error))
        error = std::make_error_code(std::errc::not_a_directory);
    // A folder that existed before may be read-only, which creating it does not reveal. errno is
    // read at once, before another call can change it.
    if (!error && ::access(folder.c_str(), W_OK) != 0)
        error = std::error_code(errno, std::generic_category());
    if (error) {
        problem = clean(folder) + ": " + error.message();
        return {};
    }
    return clean(folder) + "/";
}

std::string HostFolders::findAssets(const std::string& option, const std::string& environment,
                                    const std::string& executableFolder)
{
    // A given option is final: a mistyped one yields empty and does not fall through to other
    // assets.
    if (!option.empty())
        return isFolder(option) ? clean(option) : std::string();
    if (isFolder(environment))
        return clean(environment);
    if (executableFolder.empty())
        return {};
    fs::path exe(executableFolder);
    for (const char* relative : {"../assets", "../share/plumbakery/assets"})
        if (isFolder(exe / relative))
            return clean(exe / relative);
    return {};
}

std::vector<std::string> HostFolders::findFonts(const std::string& executableFolder, const std::string& assets)
{
    std::vector<fs::path> candidates;
    if (!executableFolder.empty())
        for (const char* relative : {"../fonts", "../share/plumbakery/fonts"})
            candidates.push_back(fs::path(executableFolder) / relative);
    if (!assets.empty())
        candidates.push_back(fs::path(assets) / ".." / "fonts");
    std::vector<std::string> found;
    for (const auto& candidate : candidates) {
        // Compared in cleaned form, because two candidates can be one folder: from
        // "/opt/game/bin/" and "/opt/game/assets" both "../fonts" paths become "/opt/game/fonts".
        // The first one found keeps its place.
        std::string folder = clean(candidate);
        if (isFolder(candidate) && std::find(found.begin(), found.end(), folder) == found.end())
            found.push_back(folder);
    }
    return found;
}

} // namespace engine::backends
