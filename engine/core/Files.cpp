#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

// Closes on every path out; errno is kept from the step that failed.
struct FileHandle {
    int fd;
    ~FileHandle()
    {
        if (fd >= 0) {
            int saved = errno;
            ::close(fd);
            errno = saved;
        }
    }
    bool close() { return ::close(std::exchange(fd, -1)) == 0; }
};

bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// All of `bytes` in a new file, on the disk before it is closed.
bool writeWhole(const std::string& file, const std::string& bytes)
{
    FileHandle out{::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    return out.fd >= 0 && writeAll(out.fd, bytes) && ::fsync(out.fd) == 0 && out.close();
}

// The rename itself reaches the disk only with the folder.
void syncFolder(const std::string& file)
{
    std::string folder = std::filesystem::path(file).parent_path().string();
    FileHandle handle{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (handle.fd >= 0)
        ::fsync(handle.fd);
}

} // namespace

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
    std::error_code ignored;
    return readFile(path, limit, ignored);
}

std::optional<std::string> Files::readFile(const std::string& path, size_t limit, std::error_code& why)
{
    auto failed = [&why](std::errc reason) {
        why = std::make_error_code(reason);
        return std::nullopt;
    };
    why.clear();
    // Looked at before it is opened: opening a pipe put in its place would wait for a writer.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return failed(std::errc(errno));
    if (S_ISDIR(status.st_mode))
        return failed(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode))
        return failed(std::errc::invalid_argument); // a pipe, a device or a socket
    if (static_cast<size_t>(status.st_size) > limit)
        return failed(std::errc::file_too_large);
    FileHandle in{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0)
        return failed(std::errc(errno));
    std::string data(static_cast<size_t>(status.st_size), '\0');
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::read(in.fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(std::errc(errno));
        if (n == 0)
            return failed(std::errc::io_error); // cut short while we read it
        done += static_cast<size_t>(n);
    }
    return data;
}

bool Files::replaceFile(const std::string& path, const std::string& bytes)
{
    std::string temporary = path + kTemporary;
    if (writeWhole(temporary, bytes) && ::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolder(path);
        return true;
    }
    int saved = errno;
    ::unlink(temporary.c_str());
    errno = saved;
    return false;
}

} // namespace engine
