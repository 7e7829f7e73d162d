// The whole story by touches alone: from the launch through the title and the level select,
// every level finished and left by its next arrow, up to the dressed winner's saved picture.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AssetNames.h"
#include "CakePlay.h"
#include "ChefCleaningPlay.h"
#include "DressUpPlay.h"
#include "FruitCatchingPlay.h"
#include "KitchenPlay.h"
#include "OvenPlay.h"
#include "PizzaPlay.h"
#include "VegetableSlicingPlay.h"
#include "engine/backends/PngCodec.h"
#include "engine/core/Files.h"

using test::Arcade;

namespace {

constexpr double kStoryParked = 7.5; // the story card takes every tap until then

// Waits for the level's scene and for its story card to go; the arcade clock starts there.
bool arrive(Arcade& a, const char* scene)
{
    if (!a.waitFor(scene, 3))
        return false;
    a.entered = a.game.time();
    a.wait(kStoryParked);
    return true;
}

// The level's next arrow, then the next level with its card gone.
bool moveOn(Arcade& a, engine::Vec2 arrow, const char* next)
{
    a.tap(arrow.x, arrow.y);
    return arrive(a, next);
}

// Events of a kind and name since the `mark`th.
int countSince(const Arcade& a, size_t mark, const std::string& kind, const std::string& name)
{
    int n = 0;
    for (size_t i = mark; i < a.events.size(); ++i)
        n += a.events[i].kind == kind && a.events[i].name == name;
    return n;
}

// Every asset name the game asks for while it lives.
struct AskedNames {
    std::set<std::string> names;
    AskedNames()
    {
        engine::Files::instance().setAskWatch([this](const std::string& name) { names.insert(name); });
    }
    ~AskedNames() { engine::Files::instance().setAskWatch(nullptr); }
};

std::string missingNames(const Arcade& a)
{
    std::string out;
    for (auto& e : a.named("missing", ""))
        if (out.find(e.name) == std::string::npos)
            out += e.name + "; ";
    return out;
}

} // namespace

TEST(WholeStory, PlayedByTouchesFromTheLaunchToTheSavedPicture)
{
    AskedNames asked;
    Arcade a;
    ASSERT_TRUE(a.waitFor("MainScreen", 2.1));
    a.wait(1.5);
    a.tap(484, 138); // Play
    ASSERT_TRUE(a.waitFor("LevelScreen", 2));
    a.wait(1.2);
    a.tap(384, 556); // the level 1 picture
    ASSERT_TRUE(arrive(a, "Phase1_chefCleaning"));

    test::chef::finish(a);
    EXPECT_EQ(a.count("effect", "HEY YOU ALL CLEAN NOW .mp3"), 1);
    ASSERT_TRUE(moveOn(a, test::chef::kNext, "Phase2_fruitsColllection"));

    a.waitUntil(11); // the countdown has said GO
    test::fruit::winByCatching(a);
    a.wait(1); // the arrows rest once the result board is up, 3 s after the win
    ASSERT_TRUE(moveOn(a, test::fruit::kNext, "phase3"));

    test::kitchen::finish(a);
    EXPECT_EQ(a.count("effect", "AW EVERYTHING IS VERY CLEAN AND TIDY.mp3"), 1);
    ASSERT_TRUE(moveOn(a, test::kitchen::kNext, "Phase4_fruitCuttiing"));

    ASSERT_TRUE(test::slicing::winBySlicing(a));
    a.wait(1);
    ASSERT_TRUE(moveOn(a, test::slicing::kNext, "Phase5_cakeDecoration"));

    size_t mark = a.events.size();
    test::cake::finish(a);
    EXPECT_EQ(countSince(a, mark, "effect", "particle 2.mp3"), 1) << "the cake's completion burst";
    ASSERT_TRUE(moveOn(a, test::cake::kNext, "phase7"));

    test::oven::finish(a);
    for (int task = 1; task <= 5; ++task)
        EXPECT_TRUE(test::oven::level().taskDone[task]) << "oven task " << task;
    ASSERT_TRUE(moveOn(a, test::oven::kNext, "Phase9_PizzaMaker"));

    mark = a.events.size();
    test::pizza::finish(a);
    EXPECT_EQ(countSince(a, mark, "effect", "particle 2.mp3"), 1) << "the pizza's completion burst";
    ASSERT_TRUE(moveOn(a, test::pizza::kNext, "phase10"));

    test::dressup::dressFully(a);
    EXPECT_EQ(a.count("effect", "HEY YOU ARE READY NOW .mp3"), 1);
    test::dressup::doneAndShare(a);
    EXPECT_TRUE(a.saw("log", "Image Captured Successfully"));
    std::ifstream in(a.game.dataDir() + "/Image_Save.png", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    auto saved = engine::backends::PngCodec::decode(bytes);
    ASSERT_TRUE(saved) << "the saved picture is a PNG";
    EXPECT_EQ(saved->width, 768);
    EXPECT_EQ(saved->height, 1024);

    a.collect();
    EXPECT_EQ(missingNames(a), "") << "every picture, rig, animation and sound was there";

    // The assets test trusts the scan of the sources: here it must see every name asked for.
    test::AssetNames scanned = test::scanSources(PLUM_SOURCE_DIR "/Classes");
    std::set<std::string> onBehalf;
    for (const std::string& name : asked.names)
        onBehalf.insert(test::pictureNamedBy(name));
    EXPECT_GT(asked.names.size(), 500u);
    for (const std::string& name : asked.names)
        EXPECT_TRUE(scanned.askable(name) || onBehalf.count(name)) << "the scan of the sources misses " << name;
}
