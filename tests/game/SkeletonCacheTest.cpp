/*
 * Checks that skeleton data loaded twice in one run is shared, and how the cache keeps its
 * register in the settings. The tests read and plant the register's keys directly, then load the
 * title's skeleton or start a Player to see what the cache or the launch makes of them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Play.h"
#include "engine/core/Files.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/Settings.h"
#include "services/SkeletonDataCache.h"

using test::Player;

namespace {
constexpr const char* kTitleAtlas = "Tobi_Pan_Main_Screen.atlas";
engine::Settings& settings() { return engine::Settings::instance(); }

std::shared_ptr<const engine::SkeletonData> load(const char* json, const char* atlas)
{
    return plum::cachedSkeletonData(json, atlas, 1.0f);
}
} // namespace

TEST(SkeletonCache, SecondLoadInARunComesFromTheCache)
{
    Player p;
    auto first = load("Tobi_Pan_Main_Screen.json", kTitleAtlas);
    ASSERT_TRUE(first);
    p.collect();
    auto second = load("Tobi_Pan_Main_Screen.json", kTitleAtlas);
    p.collect();
    // The pointers are compared, so an equal copy read again from the files would fail.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(p.saw("log", std::string(kTitleAtlas) + " Created From Cache Animations "));
    // One registration moves the index from 1 to 2 and the reset number from 1000 to 1001, with
    // the atlas name kept under 1000. The second load, a hit, adds nothing.
    EXPECT_EQ(settings().getInt("KalvoIndex"), 2);
    EXPECT_EQ(settings().getInt("KalvoResetData"), 1001);
    EXPECT_EQ(settings().getString("1000"), kTitleAtlas);
}

TEST(SkeletonCache, ARegistryLeftByAnotherProcessIsAMiss)
{
    Player p;
    // As a process that died while registering leaves it: a flag and a slot, no data here.
    settings().setBool(std::string("KalvoDataFlag_") + kTitleAtlas, true);
    settings().setInt(std::string("KalvoDataIndexNumber_") + kTitleAtlas, 1);
    settings().flush();
    auto data = load("Tobi_Pan_Main_Screen.json", kTitleAtlas);
    p.collect();
    // The flag alone must not count as a hit: the data still arrives, and without the cache's log
    // line.
    EXPECT_TRUE(data);
    EXPECT_FALSE(p.saw("log", std::string(kTitleAtlas) + " Created From Cache Animations "));
}

TEST(SkeletonCache, UnreadableFilesAndAFullTableRegisterNothing)
{
    Player p;
    // A failed load uses up no slot, so the index is still 1.
    EXPECT_FALSE(load("nothing.json", "nothing.atlas"));
    EXPECT_FALSE(settings().getBool("KalvoDataFlag_nothing.atlas"));
    EXPECT_EQ(settings().getInt("KalvoIndex"), 1);

    // An index at the limit means a full table: the data is loaded and returned, but not flagged.
    settings().setInt("KalvoIndex", plum::kSkeletonSlots);
    auto data = load("Tobi_Pan_Main_Screen.json", kTitleAtlas);
    EXPECT_TRUE(data);
    EXPECT_FALSE(settings().getBool(std::string("KalvoDataFlag_") + kTitleAtlas));
}

TEST(SkeletonCache, LaunchClearsWhatTheLastRunRegisteredAndNoMore)
{
    std::string data;
    {
        Player first;
        data = first.game.dataDir() + "-kept";
    }
    std::filesystem::create_directories(data);
    engine::Files::instance().setWritablePath(data);
    settings().reload();
    // Numbers 1000 to 1002 name the three atlases, so the reset number set below, 1003, is one
    // past the last. The flag for "other" has no number and must outlive the launch.
    for (int i = 0; i < 3; ++i) {
        std::string atlas = "atlas" + std::to_string(i);
        settings().setString(std::to_string(1000 + i), atlas);
        settings().setBool("KalvoDataFlag_" + atlas, true);
    }
    settings().setBool("KalvoDataFlag_other", true);
    settings().setInt("KalvoResetData", 1003);
    settings().flush();
    {
        Player second({.dataDir = data});
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(settings().getBool("KalvoDataFlag_atlas" + std::to_string(i)));
        EXPECT_TRUE(settings().getBool("KalvoDataFlag_other"));
        EXPECT_EQ(settings().getInt("KalvoIndex"), 1);
    }
    // A number far past anything a run can register does not stall the launch.
    settings().setInt("KalvoResetData", 2000000000);
    settings().flush();
    {
        Player third({.dataDir = data});
        EXPECT_EQ(settings().getInt("KalvoResetData"), 1000);
    }
    std::filesystem::remove_all(data);
}
