#include "engine/core/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>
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

std::error_code lastError() { return {errno, std::generic_category()}; }

// A write's making and locking of its temporary file, and a clear's look at one, are one step
// each within this process: a clear never takes a file between the two.
std::mutex& namingLock()
{
    static std::mutex lock;
    return lock;
}

// A temporary file new to the folder, for this write alone, and locked; -1 with `why` when
// none could be made.
int createTemporary(const std::string& path, std::string& name, std::error_code& why)
{
    static std::atomic<unsigned> writes{0};
    std::lock_guard hold(namingLock());
    for (int tries = 0; tries < 100; ++tries) { // a name may be taken by a run with our id before
        name = path + Files::kTemporary + std::to_string(::getpid()) + "-" + std::to_string(writes++);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // Where the file system keeps no locks, the process id in the name alone keeps
            // the file from a clear; the write goes on.
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    why = lastError();
    return -1;
}

std::error_code writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastError();
        if (n == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        done += static_cast<size_t>(n); // a short write: the rest follows, or the next one says why
    }
    return {};
}

// The rename reaches the disk only with the folder. What that sync says is not the write's
// outcome: the new file is whole in its place by then, and a folder left unsynced (a failing
// device, or a file system that syncs no folders and answers EINVAL) can at worst bring the
// old file back, whole, after a power cut, as a write cut short does.
void syncFolder(const std::string& file)
{
    std::string folder = std::filesystem::path(file).parent_path().string();
    FileHandle handle{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (handle.fd >= 0)
        ::fsync(handle.fd);
}

// The highest process id this system hands out; the kernel's own ceiling where it cannot be read.
pid_t highestPid()
{
    // Read as a stream: the kernel gives its files a size of 0.
    static const pid_t highest = [] {
        long value = 0;
        std::ifstream("/proc/sys/kernel/pid_max") >> value;
        return value > 0 ? static_cast<pid_t>(value) : pid_t(4194304);
    }();
    return highest;
}

// Digits only, with no leading zero but in "0" itself: as std::to_string writes a number.
bool writtenNumber(std::string_view digits)
{
    if (digits.empty() || (digits[0] == '0' && digits.size() > 1))
        return false;
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id in a temporary file's name; nothing for a name that is not exactly as
// createTemporary makes them, "<process id>-<number>" after the prefix: a hand-made
// "settings.json.tmp-0999999-1" is someone's file, not a write of ours cut short.
std::optional<pid_t> writerOf(const std::string& name, const std::string& prefix)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !writtenNumber(rest.substr(0, dash)) || !writtenNumber(rest.substr(dash + 1)))
        return std::nullopt;
    pid_t pid = 0;
    unsigned number = 0;
    std::errc idError = std::from_chars(rest.data(), rest.data() + dash, pid).ec;
    std::errc numberError = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), number).ec;
    if (idError != std::errc() || numberError != std::errc() || pid <= 0 || pid > highestPid())
        return std::nullopt;
    return pid;
}

// Another process with that id runs (one of another user's answers EPERM). Our own id in a
// name is a run before ours that had it, or a write of ours, which holds its lock.
bool running(pid_t pid) { return pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM); }

// Removed unless its writer still holds its lock (a copy of the game whose process ids are
// not ours to see, or a write of this process). Only a regular file of this user is a write
// of ours: another user's file of that name is theirs, whatever it is called.
void removeIfUnlocked(const std::string& file)
{
    FileHandle handle{::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (handle.fd < 0)
        return; // not ours to look into
    struct stat status {};
    if (::fstat(handle.fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return;
    if (::flock(handle.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return;
    ::unlink(file.c_str());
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

bool Files::replaceFile(const std::string& path, const std::string& bytes, std::error_code& why)
{
    why.clear();
    std::string temporary;
    FileHandle out{createTemporary(path, temporary, why)};
    if (out.fd < 0)
        return false;
    // The lock lasts while any handle on the open file does: this one keeps it from the
    // checked close to the rename.
    FileHandle lock{::dup(out.fd)};
    why = writeAll(out.fd, bytes);
    if (!why && ::fsync(out.fd) != 0)
        why = lastError();
    if (!why && !out.close())
        why = lastError();
    if (!why && ::rename(temporary.c_str(), path.c_str()) != 0)
        why = lastError();
    if (why) {
        ::unlink(temporary.c_str()); // if that fails too, the next launch clears it
        return false;
    }
    syncFolder(path);
    return true;
}

void Files::clearTemporaries(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path file(path);
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::string prefix = file.filename().string() + kTemporary;
    std::lock_guard hold(namingLock());
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        std::optional<pid_t> writer = writerOf(name, prefix);
        std::error_code typeError;
        if (writer && !running(*writer) && it->symlink_status(typeError).type() == fs::file_type::regular)
            removeIfUnlocked(it->path().string());
    }
}

} // namespace engine
