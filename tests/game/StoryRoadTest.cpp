#include <gtest/gtest.h>

#include <array>

#include "Play.h"
#include "services/Globals.h"

using test::Player;

// The roads between scenes that every phase shares: from the launch to the title, the level
// select, each phase's next arrow up to the last and its back arrow down to the first, the
// back key and the home item, and the level select's two ways back to the title.
namespace {
struct Stop {
    const char* scene;
    engine::Vec2 back, next; // on the screen; (0, 0) where there is none
};
// Levels 5 and 7 are raised by 44, so their arrows at y 930 show at 974.
const std::array<Stop, 8> kStory = {{
    {"Phase1_chefCleaning", {0, 0}, {704, 900}},
    {"Phase2_fruitsColllection", {150, 950}, {704, 950}},
    {"phase3", {150, 950}, {704, 950}},
    {"Phase4_fruitCuttiing", {150, 950}, {704, 950}},
    {"Phase5_cakeDecoration", {150, 974}, {704, 974}},
    {"phase7", {150, 950}, {704, 950}},
    {"Phase9_PizzaMaker", {150, 974}, {704, 974}},
    {"phase10", {600, 950}, {0, 0}},
}};
constexpr float kStoryParked = 7.2f; // the story card takes every tap until then

void arrive(Player& p, const char* scene)
{
    ASSERT_TRUE(p.waitFor(scene, 2.5)) << "expected " << scene << ", found " << p.scene();
    p.wait(kStoryParked);
}
} // namespace

TEST(StoryRoad, EveryArrowLeadsOnAndBackAndEveryWayHomeWorks)
{
    Player p;
    ASSERT_TRUE(p.waitFor("MainScreen", 2.1));
    p.wait(1.5);
    p.tap(484, 138); // Play
    ASSERT_TRUE(p.waitFor("LevelScreen", 2));
    p.wait(1.2);
    p.tap(384, 556); // the level 1 picture
    arrive(p, kStory[0].scene);

    for (size_t i = 0; i + 1 < kStory.size(); ++i) {
        p.tap(kStory[i].next.x, kStory[i].next.y);
        arrive(p, kStory[i + 1].scene);
    }
    for (size_t i = kStory.size() - 1; i > 0; --i) {
        p.tap(kStory[i].back.x, kStory[i].back.y);
        arrive(p, kStory[i - 1].scene);
    }

    p.key(6); // back key: the level select, on level 1's picture
    ASSERT_TRUE(p.waitFor("LevelScreen", 2));
    EXPECT_EQ(plum::RunningView, 1);
    p.wait(1.2);
    p.tap(711, 556); // Next, to level 2, and into it
    p.wait(0.3);
    p.tap(384, 556);
    arrive(p, kStory[1].scene);
    p.tap(49, 935); // the home item
    ASSERT_TRUE(p.waitFor("LevelScreen", 2.5));
    EXPECT_EQ(plum::RunningView, 2);
    p.wait(1.6);
    p.tap(711, 556); // to level 3's picture, then Back: the title, and the level select remembers 3
    p.wait(0.3);
    p.tap(63, 971);
    ASSERT_TRUE(p.waitFor("MainScreen", 2));
    EXPECT_EQ(plum::RunningView, 3);
    p.wait(1.5);
    p.tap(484, 138);
    ASSERT_TRUE(p.waitFor("LevelScreen", 2));
    p.wait(1.2);
    p.key(6); // and the level select's back key
    EXPECT_TRUE(p.waitFor("MainScreen", 2));
    EXPECT_EQ(p.count("missing", ""), 0) << "every picture, sound and animation was there";
}
