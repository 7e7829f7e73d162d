#pragma once
// Where assets are read from and where the game may write.
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

class Files {
public:
    static Files& instance();

    void setAssetRoot(std::string folder) { assetRoot_ = std::move(folder); }
    // Ends with a slash, as the game appends file names to it.
    void setWritablePath(std::string folder);
    const std::string& writablePath() const { return writablePath_; }

    std::string assetPath(const std::string& name) const;
    // The whole file, or nothing; files over the limit are refused (a damaged or hostile
    // asset must not make us allocate without bound).
    std::optional<std::string> readAsset(const std::string& name, size_t limit = 64u << 20) const;
    static std::optional<std::string> readFile(const std::string& path, size_t limit = 64u << 20);
    // The same, with why nothing came back: the system's reason when the file could not be
    // opened or read (no such file, permission, a folder; invalid_argument for a pipe or a
    // device), file_too_large over the limit.
    static std::optional<std::string> readFile(const std::string& path, size_t limit, std::error_code& why);
    // Puts `bytes` in place of `path` so that a kill, a full disk or a failing device leaves
    // the old file or the new one, whole. The bytes go to a temporary file of this write's own
    // beside it, `path` + kTemporary + "<process id>-<number>", made new (never an existing
    // file, nor through a link) and locked until it is renamed: every write, the sync and the
    // close are checked, and only then is it renamed over `path` (a link there is replaced,
    // not followed). False when a step failed, with the system's reason in `why`; the
    // temporary file is then removed. Two writers of one path, in one process or two, never
    // share a file: the last rename wins.
    static bool replaceFile(const std::string& path, const std::string& bytes, std::error_code& why);
    // Removes the temporary files of `path` that a write cut short left behind: those whose
    // process is gone, or is this one, and whose lock nobody holds. A write still going on, in
    // this copy of the game or another, keeps its file. Only a regular file of this user,
    // named exactly as a write names it (its process id and number written without leading
    // zeros, the id no higher than the system's highest), is one; anything else is left alone.
    static void clearTemporaries(const std::string& path);
    static constexpr const char* kTemporary = ".tmp-";
    // Sees the name of every asset asked for, read or looked for (tests list what the game
    // asks for); none by default.
    void setAskWatch(std::function<void(const std::string&)> watch) { askWatch_ = std::move(watch); }

private:
    std::string assetRoot_ = "assets";
    std::string writablePath_;
    std::function<void(const std::string&)> askWatch_;
};

} // namespace engine
