/*
 * Launches the game afresh in each test and judges it by the events, the scene and the files it
 * leaves. A test that needs data from an earlier run prepares a folder first and passes it to a
 * second Player, so the order is folder, contents, launch. Recorded events are read after collect.
 */
#include <gtest/gtest.h>

#include "Play.h"
#include <filesystem>
#include <fstream>

#include "../Temporaries.h"
#include "engine/core/Files.h"
#include "engine/storage/Settings.h"
#include "services/Globals.h"

using test::Player;

namespace {
std::vector<std::string> argsOf(const Player& p, const std::string& method)
{
    // A call that never came gives an empty list, so the comparison fails cleanly instead of
    // reading the front of an empty vector.
    auto calls = p.named("java", method);
    return calls.empty() ? std::vector<std::string>{} : calls.front().args;
}
} // namespace

TEST(Launch, HandsTheLanguageToTheJavaSide)
{
    struct Case {
        const char* device;
        const char* handed;
    };
    // Italian and the unknown code xx both get 13, the number English gets, so 13 is also the
    // fallback.
    for (Case c : {Case{"ko", "29"}, Case{"it", "13"}, Case{"en", "13"}, Case{"zh", "54"}, Case{"xx", "13"}}) {
        Player p({.language = c.device});
        p.collect();
        EXPECT_EQ(argsOf(p, "call_multilang"), std::vector<std::string>{c.handed}) << c.device;
    }
}

TEST(Launch, StoredLanguageIsHandedUnfiltered)
{
    std::string data;
    {
        // This first Player only lends its data path; its block ends before the folder is filled
        // and launched from.
        Player first;
        data = first.game.dataDir() + "/kept";
    }
    std::filesystem::create_directories(data);
    {
        engine::Files::instance().setWritablePath(data);
        auto& settings = engine::Settings::instance();
        settings.reload();
        settings.setBool("IsLocalAppLanguage", true);
        settings.setInt("MyMultiLanguageID", 25);
        settings.flush();
    }
    Player p({.dataDir = data});
    p.collect();
    EXPECT_EQ(argsOf(p, "call_multilang"), std::vector<std::string>{"25"});
    std::filesystem::remove_all(data);
}

TEST(Launch, TrackingIdIsHandedOverHidden)
{
    Player p;
    p.collect();
    EXPECT_EQ(argsOf(p, "setTrackerWithTrackingId"), std::vector<std::string>{"hidden"});
    for (auto& e : p.events)
        EXPECT_EQ(e.name.find("UA-"), std::string::npos) << e.name;
}

TEST(Launch, SplashHandsOverToTheTitleAfterTwoSecondsWithoutAFade)
{
    Player p;
    EXPECT_EQ(p.scene(), "SplashScreen");
    p.tap(384, 512);
    // The waits bracket the two seconds: 1.95 is still the splash despite the tap, 2.05 is already
    // the title, with no transition scene between.
    p.wait(1.95);
    EXPECT_EQ(p.scene(), "SplashScreen");
    p.wait(0.1);
    EXPECT_EQ(p.scene(), "MainScreen");
}

TEST(Launch, BackgroundSilencesAndForegroundRestoresBySwitch)
{
    Player p;
    p.wait(3);
    p.game.background();
    p.game.foreground();
    p.collect();
    auto volumes = p.named("volume", "");
    // Guards the size() - 2 index below; with four events, indices 2 and 3 are checked.
    ASSERT_GE(volumes.size(), 4u);
    EXPECT_EQ(volumes[volumes.size() - 2].name, "music");
    EXPECT_EQ(volumes[volumes.size() - 2].value, 1.0);
    EXPECT_EQ(volumes.back().name, "effects");
    EXPECT_EQ(volumes.back().value, 1.0);
    // A second foreground finds the resume toggle set and calls back.
    p.game.foreground();
    p.collect();
    EXPECT_EQ(p.count("java", "brivoResumeCallback"), 1);
}

// A kill in the middle of a save leaves the temporary picture; the next launch removes it and
// keeps the picture saved before. One that another copy of the game is writing stays.
TEST(Launch, ClearsTheTemporaryPictureOfASaveCutShort)
{
    std::string data;
    {
        Player first;
        data = first.game.dataDir() + "/kept";
    }
    std::filesystem::create_directories(data);
    std::ofstream(data + "/Image_Save.png") << "earlier picture";
    std::ofstream(test::leftoverOf(data + "/Image_Save.png")) << "\x89PNG cut off";
    // The parent process is alive and is not this one, so its id marks a file another running
    // process owns.
    std::string writing = data + "/Image_Save.png" + engine::Files::kTemporary + std::to_string(getppid()) + "-0";
    std::ofstream(writing) << "\x89PNG still coming";
    {
        Player p({.dataDir = data});
        // Two temporaries went in; the one left is the parent's.
        EXPECT_EQ(test::temporariesOf(data + "/Image_Save.png"), 1);
        EXPECT_TRUE(std::filesystem::exists(writing));
        EXPECT_TRUE(std::filesystem::exists(data + "/Image_Save.png"));
    }
    std::filesystem::remove_all(data);
}
