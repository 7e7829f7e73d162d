#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>

namespace engine {

Files& Files::instance()
{
    static Files files;
    return files;
}

void Files::setWritablePath(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    writablePath_ = std::move(folder);
}

std::string Files::assetPath(const std::string& name) const
{
    if (name.empty() || name.front() == '/')
        return name;
    return assetRoot_ + "/" + name;
}

std::optional<std::string> Files::readAsset(const std::string& name, size_t limit) const
{
    if (askWatch_)
        askWatch_(name);
    return readFile(assetPath(name), limit);
}

std::optional<std::string> Files::readFile(const std::string& path, size_t limit)
{
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error || size > limit)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string data(size, '\0');
    in.read(data.data(), static_cast<std::streamsize>(size));
    if (!in)
        return std::nullopt;
    return data;
}

} // namespace engine
