#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../FullDisk.h"
#include "engine/core/Files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, holding "settings.json" with "old" in it.
struct FilesTest : testing::Test {
    fs::path folder;
    std::string file;

    FilesTest()
    {
        folder = fs::path(testing::TempDir()) / ("files-" + std::to_string(getpid()) + "-" +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = (folder / "settings.json").string();
        put(file, "old");
    }
    ~FilesTest() override { fs::remove_all(folder); }

    static void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // All of a file, read in one go from one open (a file renamed over it meanwhile is not mixed in).
    static std::string text(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // What a name holds: a file's text, a link, or a folder and its names.
    static std::string held(const fs::path& path)
    {
        std::error_code error;
        auto type = fs::symlink_status(path, error).type();
        if (type == fs::file_type::symlink)
            return "a link";
        if (type == fs::file_type::directory)
            return "a folder of " + names(path);
        return text(path);
    }
    static std::string names(const fs::path& in)
    {
        std::vector<std::string> all;
        for (auto& entry : fs::directory_iterator(in))
            all.push_back(entry.path().filename().string());
        std::sort(all.begin(), all.end());
        std::string joined;
        for (auto& name : all)
            joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }
};

// A text that shows when it is read whole: its letter, its length, and that many letters.
std::string whole(char letter, int length)
{
    return letter + std::to_string(length) + ":" + std::string(length, letter);
}

bool isWhole(const std::string& text)
{
    size_t colon = text.find(':');
    if (text.size() < 3 || colon == std::string::npos)
        return false;
    return whole(text[0], std::stoi(text.substr(1, colon - 1))) == text;
}

// Another copy of the game: a process that puts `times` texts of its letter in place of the
// file, then "settled". Exits with 0 when every write succeeded.
pid_t writer(const std::string& file, char letter, int times)
{
    pid_t child = fork();
    if (child == 0) {
        std::error_code why;
        bool all = true;
        for (int i = 0; i < times; ++i)
            all = Files::replaceFile(file, whole(letter, 100 + i * 397 % 8000), why) && all;
        all = Files::replaceFile(file, "settled", why) && all;
        _exit(all ? 0 : 1);
    }
    return child;
}

bool exitedWell(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Outcome {
    bool done;
    std::error_code why;
};

Outcome replace(const std::string& file, const std::string& bytes)
{
    Outcome out{};
    out.done = Files::replaceFile(file, bytes, out.why);
    return out;
}

Outcome onAFullDisk(const std::string& file, rlim_t room)
{
    test::FullDisk disk(room);
    EXPECT_TRUE(disk.ok());
    return replace(file, std::string(300, 'n'));
}

} // namespace

// Whatever goes wrong, the name holds the old file or the new one, whole, the reason is the
// step's own, and no temporary file is left beside it.
TEST_F(FilesTest, AReplaceLeavesTheOldFileOrTheNewWholeAndSaysWhyItFailed)
{
    struct Case {
        const char* what;
        std::function<Outcome()> act;
        std::errc why; // errc() when done
        std::string left;
        std::string beside = "settings.json";
    };
    const Case cases[] = {
        {"room for part of it: a short write, then none", [&] { return onAFullDisk(file, 10); },
         std::errc::file_too_large, "old"},
        {"no room at all", [&] { return onAFullDisk(file, 0); }, std::errc::file_too_large, "old"},
        {"a folder at the name: the rename fails",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
             put(folder / "settings.json/inside", "kept");
             return replace(file, "new");
         },
         std::errc::is_a_directory, "a folder of inside"},
        {"a link at the name is replaced, not written through",
         [&] {
             put(folder / "elsewhere", "not ours");
             fs::remove(file);
             fs::create_symlink(folder / "elsewhere", file);
             Outcome out = replace(file, "new");
             EXPECT_EQ(text(folder / "elsewhere"), "not ours");
             return out;
         },
         std::errc(), "new", "elsewhere settings.json"},
        {"two writers at once: each in a file of its own, the reader sees one whole text",
         [&] {
             pid_t a = writer(file, 'a', 300), b = writer(file, 'b', 300);
             int torn = 0;
             for (int i = 0; i < 3000; ++i) {
                 std::string now = text(file);
                 torn += !(now == "old" || now == "settled" || isWhole(now));
             }
             EXPECT_EQ(torn, 0) << "reads of a text that was not whole";
             bool both = exitedWell(a);
             both = exitedWell(b) && both;
             return Outcome{both, {}};
         },
         std::errc(), "settled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        put(file, "old");
        Outcome out = c.act();
        EXPECT_EQ(out.done, c.why == std::errc());
        if (c.why == std::errc())
            EXPECT_FALSE(out.why) << out.why.message();
        else
            EXPECT_EQ(out.why, std::make_error_code(c.why)) << out.why.message();
        EXPECT_EQ(held(file), c.left);
        EXPECT_EQ(names(folder), c.beside);
    }
}

// What a launch clears: a temporary file whose writer is gone. A live writer's file stays,
// whether its process can be seen or only its lock; so does every name this game does not make.
TEST_F(FilesTest, ALaunchClearsOnlyTheTemporariesOfWritersThatAreGone)
{
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    // A writer that runs on: it stands for another copy of the game in the middle of a write.
    int hold[2], locked[2];
    ASSERT_EQ(pipe(hold), 0);
    ASSERT_EQ(pipe(locked), 0);
    auto temporary = [&](pid_t pid, int n) {
        return "settings.json" + std::string(Files::kTemporary) + std::to_string(pid) + "-" + std::to_string(n);
    };
    std::string lockedByALiveWriter = temporary(gone, 9);
    put(folder / lockedByALiveWriter, "a write going on where its process cannot be seen");
    pid_t live = fork();
    if (live == 0) {
        int fd = ::open((folder / lockedByALiveWriter).c_str(), O_WRONLY);
        char byte = flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        (void)!write(locked[1], &byte, 1);
        close(hold[1]);
        (void)!read(hold[0], &byte, 1); // until the test ends
        _exit(0);
    }
    close(hold[0]);
    char byte = 0;
    ASSERT_EQ(read(locked[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');

    const std::pair<std::string, bool> cases[] = {
        {temporary(gone, 0), true},          // a run killed in a write
        {temporary(getpid(), 123456), true}, // a run before ours that had our process id
        {temporary(live, 0), false},         // a copy that runs
        {lockedByALiveWriter, false},
        {"settings.json.tmp", false},
        {"settings.json.tmp-" + std::to_string(gone), false},
        {"settings.json.tmp-" + std::to_string(gone) + "-1x", false},
        {"settings.json.damaged", false},
        {"Image_Save.png" + std::string(Files::kTemporary) + std::to_string(gone) + "-0", false},
    };
    for (auto& [name, cleared] : cases)
        if (name != lockedByALiveWriter)
            put(folder / name, "left");
    fs::create_symlink(folder / "settings.json", folder / temporary(gone, 1)); // no file we make
    Files::clearTemporaries(file);
    for (auto& [name, cleared] : cases)
        EXPECT_EQ(fs::exists(folder / name), !cleared) << name;
    EXPECT_TRUE(fs::is_symlink(folder / temporary(gone, 1)));
    EXPECT_EQ(text(file), "old");
    close(hold[1]);
    EXPECT_TRUE(exitedWell(live));
}

// One copy's launch while another copy writes, again and again: every write of the other
// copy succeeds.
TEST_F(FilesTest, ALaunchTakesNoFileFromACopyThatIsWriting)
{
    pid_t other = writer(file, 'a', 2000);
    int status = 0;
    while (waitpid(other, &status, WNOHANG) == 0)
        Files::clearTemporaries(file);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write of the other copy failed";
    EXPECT_EQ(text(file), "settled");
    EXPECT_EQ(names(folder), "settings.json");
}
