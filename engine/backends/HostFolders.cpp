#include "engine/backends/HostFolders.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace engine::backends {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path)
{
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// Absolute, so that a later change of working folder does not matter, and with no slash at
// the end, as names are joined to it with one.
std::string clean(const fs::path& path)
{
    std::error_code error;
    std::string out = fs::absolute(path, error).lexically_normal().string();
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

std::string sdlPath(char* path)
{
    std::string out = path ? path : "";
    SDL_free(path);
    return out;
}

} // namespace

std::string HostFolders::executableFolder() { return sdlPath(SDL_GetBasePath()); }

std::string HostFolders::userFolder(const std::string& app) { return sdlPath(SDL_GetPrefPath("", app.c_str())); }

std::string HostFolders::findAssets(const std::string& option, const std::string& environment,
                                    const std::string& executableFolder)
{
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
        std::string folder = clean(candidate);
        if (isFolder(candidate) && std::find(found.begin(), found.end(), folder) == found.end())
            found.push_back(folder);
    }
    return found;
}

} // namespace engine::backends
