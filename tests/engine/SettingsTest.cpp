#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "../FullDisk.h"
#include "../Temporaries.h"
#include "engine/core/Files.h"
#include "engine/core/Trace.h"
#include "engine/storage/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A writable folder of its own for each test, and a store that has read nothing yet.
struct SettingsTest : testing::Test {
    fs::path folder;
    Settings& settings = Settings::instance();
    std::string saved = Files::instance().writablePath();

    SettingsTest()
    {
        folder = fs::path(testing::TempDir()) / ("settings-" + std::to_string(getpid()) + "-" +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        use(folder.string());
        Trace::instance().clear();
    }
    ~SettingsTest() override
    {
        fs::remove_all(folder);
        use(saved);
    }
    void use(const std::string& path)
    {
        Files::instance().setWritablePath(path);
        settings.reload();
    }
    std::string file() const { return (folder / "settings.json").string(); }
    void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string read(const fs::path& path) { return Files::readFile(path.string()).value_or("<none>"); }
    std::vector<std::string> errors()
    {
        std::vector<std::string> lines;
        for (auto& e : Trace::instance().pending())
            if (e.kind == "log")
                lines.push_back(e.name);
        return lines;
    }
    size_t errorLines() { return errors().size(); }
};

} // namespace

TEST_F(SettingsTest, KeepsEachKindAcrossALaunch)
{
    EXPECT_FALSE(settings.getBool("IsLocalAppLanguage"));
    EXPECT_EQ(settings.getInt("KalvoResetData"), 0);
    EXPECT_EQ(settings.getFloat("Scale_Ratio"), 0.0f);
    EXPECT_EQ(settings.getString("1000"), "");

    settings.setBool("Ad_Gravity_Bottom", true);
    settings.setInt("KalvoResetData", 1003);
    settings.setInt("negative", -7);
    settings.setFloat("Scale_Ratio", 0.9f);
    settings.setString("1000", "Tobi_Pan.atlas");
    settings.setString("unicode", "Тоби \xE2\x9C\x93");
    ASSERT_TRUE(settings.flush());
    settings.reload();

    EXPECT_TRUE(settings.getBool("Ad_Gravity_Bottom"));
    EXPECT_EQ(settings.getInt("KalvoResetData"), 1003);
    EXPECT_EQ(settings.getInt("negative"), -7);
    EXPECT_EQ(settings.getFloat("Scale_Ratio"), 0.9f);
    EXPECT_EQ(settings.getString("1000"), "Tobi_Pan.atlas");
    EXPECT_EQ(settings.getString("unicode"), "Тоби \xE2\x9C\x93");
    // A number reads as either kind of number; any other kind reads as absent.
    EXPECT_EQ(settings.getFloat("KalvoResetData"), 1003.0f);
    EXPECT_EQ(settings.getInt("Scale_Ratio"), 0);
    EXPECT_EQ(settings.getString("KalvoResetData"), "");
    EXPECT_FALSE(settings.getBool("1000"));
    // The file is plain JSON with the float as it was written.
    auto json = nlohmann::json::parse(read(file()));
    EXPECT_EQ(json["Scale_Ratio"].dump(), "0.9");

    settings.setInt("unsaved", 5); // not flushed: a kill now loses it
    settings.reload();
    EXPECT_EQ(settings.getInt("unsaved"), 0);
}

TEST_F(SettingsTest, ALeftoverTemporaryFileIsDroppedAndTheOldFileKept)
{
    write(file(), R"({"KalvoIndex": 3})");
    write(test::leftoverOf(file()), R"({"KalvoIndex": 4, "cut off here)");
    EXPECT_EQ(settings.getInt("KalvoIndex"), 3);
    EXPECT_EQ(test::temporariesOf(file()), 0);
    EXPECT_FALSE(fs::exists(file() + ".damaged"));
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndReadsAsEmpty)
{
    std::string cases[] = {"",
                           "{",
                           R"({"a": 1,})",
                           "[1, 2]",
                           "null",
                           "\x89PNG\r\n\x1A\n\xFF\xFE",
                           R"({"a": "\xC3\x28"})",
                           std::string(5u << 20, ' ') + "{}"};
    int n = 0;
    for (auto& text : cases) {
        SCOPED_TRACE(n);
        write(file(), text);
        settings.reload();
        Trace::instance().clear();
        EXPECT_EQ(settings.getInt("a"), 0);
        EXPECT_EQ(errorLines(), 1u);
        std::string aside = file() + (n == 0 ? ".damaged" : ".damaged-" + std::to_string(n + 1));
        EXPECT_EQ(read(aside), text) << aside;
        EXPECT_FALSE(fs::exists(file()));
        ++n;
    }
    settings.setInt("a", 1);
    ASSERT_TRUE(settings.flush());
    settings.reload();
    EXPECT_EQ(settings.getInt("a"), 1);
}

TEST_F(SettingsTest, SurvivesCutAndGarbledFiles)
{
    std::string good = R"({"IsLocalAppLanguage": true, "MyMultiLanguageID": 25, "Scale_Ratio": 0.9,
                           "1000": "Tobi_Pan.atlas", "deep": [[[{"x": [1e308, -1e308]}]]]})";
    std::vector<std::string> cases;
    for (size_t cut = 0; cut < good.size(); cut += 3)
        cases.push_back(good.substr(0, cut));
    for (size_t at = 0; at < good.size(); at += 5) {
        std::string garbled = good;
        garbled[at] = static_cast<char>(garbled[at] ^ 0x5A);
        cases.push_back(garbled);
    }
    cases.push_back(R"({"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
    cases.push_back(R"({"MyMultiLanguageID": 1e300, "Scale_Ratio": -1e300, "KalvoIndex": 99999999999999999999})");
    for (auto& text : cases) {
        write(file(), text);
        settings.reload();
        // Whatever is read is some value of the asked kind; nothing throws or overflows.
        settings.getBool("IsLocalAppLanguage");
        settings.getInt("MyMultiLanguageID");
        settings.getInt("KalvoIndex");
        settings.getFloat("Scale_Ratio");
        settings.getString("1000");
        settings.getInt("a");
    }
    EXPECT_EQ(settings.getInt("MyMultiLanguageID"), std::numeric_limits<int>::max());
    EXPECT_EQ(settings.getFloat("Scale_Ratio"), -std::numeric_limits<float>::max());
    EXPECT_EQ(settings.getInt("KalvoIndex"), std::numeric_limits<int>::max());
}

// Writing a value back recurses once a level: a file nested a quarter of a million deep must be kept
// aside at launch, not read in and then overflow the stack at the next flush.
TEST_F(SettingsTest, ADeeplyNestedFileIsKeptAsideAndNotWrittenBack)
{
    std::string deep = R"({"a": )" + std::string(1u << 18, '[') + std::string(1u << 18, ']') + "}";
    write(file(), deep);
    settings.reload();
    EXPECT_EQ(settings.getInt("a"), 0);
    EXPECT_EQ(read(file() + ".damaged").size(), deep.size());
    settings.setInt("KalvoIndex", 2);
    ASSERT_TRUE(settings.flush());
    settings.reload();
    EXPECT_EQ(settings.getInt("KalvoIndex"), 2);
}

TEST_F(SettingsTest, AKillAtAnyMomentLeavesTheOldFileOrTheNew)
{
    settings.setInt("counter", 0);
    ASSERT_TRUE(settings.flush());
    int last = 0;
    for (int round = 0; round < 20; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = last + 1;; ++i) {
                settings.setInt("counter", i);
                settings.setString("padding", std::string(i % 4000, 'x'));
                settings.flush();
            }
        }
        usleep(2000 + round * 700);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        settings.reload();
        int now = settings.getInt("counter");
        EXPECT_GE(now, last) << "round " << round;
        EXPECT_EQ(settings.getString("padding").size(), static_cast<size_t>(now % 4000));
        EXPECT_FALSE(fs::exists(file() + ".damaged"));
        EXPECT_EQ(test::temporariesOf(file()), 0) << "what the killed write left is cleared";
        last = now;
    }
    EXPECT_GT(last, 0);
}

// A full disk (no room, or room for part of the file): the flush fails, the file on the disk
// is the one flushed before, and one line names the folder and the system's reason.
TEST_F(SettingsTest, AFullDiskFailsTheFlushAndKeepsTheOldFile)
{
    settings.setString("1000", "Tobi_Pan.atlas");
    ASSERT_TRUE(settings.flush());
    std::string before = read(file());
    for (rlim_t room : {rlim_t(0), rlim_t(10)}) {
        SCOPED_TRACE(room);
        settings.setString("padding", std::string(200 + room, 'x'));
        bool flushed = true;
        {
            test::FullDisk disk(room);
            ASSERT_TRUE(disk.ok());
            flushed = settings.flush();
        }
        EXPECT_FALSE(flushed);
        EXPECT_EQ(read(file()), before);
    }
    // Reported once; the game goes on with what is in memory.
    EXPECT_EQ(errors(), std::vector<std::string>{"settings cannot be saved in \"" + folder.string() +
                                                 "/\" (File too large); they are kept in memory"});
    EXPECT_TRUE(settings.flush()) << "with room again, the next flush saves";
    settings.reload();
    EXPECT_EQ(settings.getString("padding").size(), 210u);
}

// A file that is there but cannot be read is not "damaged": its reason is named, and it is
// neither moved aside nor written over. (A folder in its place stands for a permission the
// tests, run as root, cannot take away.)
TEST_F(SettingsTest, AnUnreadableFileIsNamedForWhatItIsAndLeftAlone)
{
    fs::create_directory(file());
    write(fs::path(file()) / "inside", "kept");
    settings.setInt("KalvoIndex", 2);
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(settings.getInt("KalvoIndex"), 2);
    std::vector<std::string> lines = errors();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot be read"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Is a directory"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("damaged"), std::string::npos) << lines[0];
    EXPECT_EQ(read(fs::path(file()) / "inside"), "kept");
    EXPECT_FALSE(fs::exists(file() + ".damaged"));

    if (geteuid() != 0) { // where permission bits stop reads, the case itself
        fs::remove_all(file());
        write(file(), R"({"KalvoIndex": 5})");
        fs::permissions(file(), fs::perms::none);
        settings.reload();
        Trace::instance().clear();
        EXPECT_EQ(settings.getInt("KalvoIndex"), 0);
        ASSERT_EQ(errorLines(), 1u);
        EXPECT_NE(Trace::instance().pending()[0].name.find("Permission denied"), std::string::npos);
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(read(file()), R"({"KalvoIndex": 5})");
    }
}

TEST_F(SettingsTest, AnUnwritableFolderIsReportedOnceAndTheGameGoesOn)
{
    write(folder / "not-a-folder", "");
    use((folder / "not-a-folder").string());
    settings.setBool("isResumeOnLangChange", true);
    EXPECT_FALSE(settings.flush());
    settings.setInt("KalvoIndex", 2);
    EXPECT_FALSE(settings.flush());
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(errors(),
              std::vector<std::string>{"settings cannot be saved in \"" + (folder / "not-a-folder/").string() +
                                       "\" (Not a directory); they are kept in memory"});
    EXPECT_TRUE(settings.getBool("isResumeOnLangChange"));
    EXPECT_EQ(settings.getInt("KalvoIndex"), 2);

    use(""); // no writable folder at all: the host has said so
    settings.setInt("KalvoIndex", 3);
    EXPECT_FALSE(settings.flush());
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(errorLines(), 1u);
    EXPECT_EQ(settings.getInt("KalvoIndex"), 3);
}

TEST_F(SettingsTest, ThreadsCanWriteAtOnce)
{
    constexpr int kThreads = 8, kWrites = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 1; i <= kWrites; ++i) {
                settings.setInt("thread" + std::to_string(t), i);
                settings.setString("shared", std::to_string(t));
                settings.flush();
                settings.getInt("thread" + std::to_string((t + 1) % kThreads));
            }
        });
    for (auto& thread : threads)
        thread.join();
    settings.reload();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(settings.getInt("thread" + std::to_string(t)), kWrites);
    EXPECT_FALSE(settings.getString("shared").empty());
    EXPECT_EQ(errorLines(), 0u);
}

// The edges where a file of the player's could be lost: a damaged file with nowhere to go is
// left in place and never written over, a launch deletes no file that is not a write of ours
// cut short, and a value of another kind reads as absent and is named once with its key.
TEST_F(SettingsTest, ALaunchLosesNoFileOfThePlayers)
{
    const std::string damaged = R"({"KalvoIndex": 3,)";
    auto takeAsideNames = [&](int upTo) {
        write(file() + ".damaged", "kept 1");
        for (int n = 2; n <= upTo; ++n)
            write(file() + ".damaged-" + std::to_string(n), "kept " + std::to_string(n));
    };
    std::string leftover = test::leftoverOf(file());
    std::string gone = leftover.substr(leftover.rfind(Files::kTemporary) + 5);
    gone.resize(gone.size() - 2); // the process id alone
    long highest = 4194304;       // the kernel's ceiling, where the setting cannot be read
    std::ifstream("/proc/sys/kernel/pid_max") >> highest;
    std::string beyond = std::to_string(highest + 1);
    std::string tmp = file() + Files::kTemporary;
    std::vector<std::string> handMade = {tmp + "0" + gone + "-1", tmp + gone + "-007", tmp + beyond + "-0",
                                         tmp + "0999999-1"};
    const bool root = geteuid() == 0; // only root can make a file of another user here
    if (root)
        handMade.push_back(tmp + gone + "-5");

    struct Edge {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::string> kept; // files (or a folder) the launch and a flush leave as they were
        std::vector<std::string> said; // what the one error line holds; none: no line
        bool saves = true;
    };
    const Edge edges[] = {
        {"twenty damaged files kept aside already",
         [&] {
             takeAsideNames(20);
             write(file(), damaged);
         },
         {file(), file() + ".damaged", file() + ".damaged-20"},
         {"cannot be moved aside", "every name for it is taken, up to " + file() + ".damaged-20",
          file() + " is left as it is"},
         false},
        {"a folder at the name it would go under",
         [&] {
             takeAsideNames(19);
             fs::create_directory(file() + ".damaged-20");
             write(fs::path(file() + ".damaged-20") / "inside", "kept");
             write(file(), damaged);
         },
         {file(), file() + ".damaged-19", file() + ".damaged-20/inside"},
         {"cannot be moved aside", file() + " is left as it is"},
         false},
        {"hand-made names beside the file",
         [&] {
             write(leftover, "a write cut short");
             for (auto& name : handMade)
                 write(name, "the player's");
             if (root) {
                 EXPECT_EQ(::chown(handMade.back().c_str(), 4321, 4321), 0) << "another user's";
             }
         },
         handMade,
         {}},
        {"a value of another kind",
         [&] { write(file(), R"({"KalvoIndex": "3", "Ad_Gravity_Bottom": 1})"); },
         {},
         {"holds a string at \"KalvoIndex\", where a number belongs"}},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        edge.arrange();
        std::vector<std::string> before;
        for (auto& name : edge.kept)
            before.push_back(read(name));
        settings.reload();
        Trace::instance().clear();
        EXPECT_EQ(settings.getInt("KalvoIndex"), 0) << "the defaults";
        EXPECT_EQ(settings.getInt("KalvoIndex"), 0);
        settings.setInt("KalvoIndex", 7);
        EXPECT_EQ(settings.flush(), edge.saves);
        EXPECT_EQ(settings.getInt("KalvoIndex"), 7) << "kept in memory";
        for (size_t i = 0; i < edge.kept.size(); ++i)
            EXPECT_EQ(read(edge.kept[i]), before[i]) << edge.kept[i];
        EXPECT_FALSE(fs::exists(leftover)) << "a write cut short is still cleared";
        std::vector<std::string> lines = errors();
        ASSERT_EQ(lines.size(), edge.said.empty() ? 0u : 1u) << (lines.empty() ? "" : lines[0]);
        for (auto& words : edge.said)
            EXPECT_NE(lines[0].find(words), std::string::npos) << lines[0] << "\nlacks: " << words;
    }
}
