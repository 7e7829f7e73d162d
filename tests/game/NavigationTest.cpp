#include <gtest/gtest.h>

#include <set>

#include "Play.h"
#include "services/Globals.h"

using test::Player;

namespace {
// Screen positions: the title and level select layers are raised by 44.
constexpr float kPlay[2] = {484, 94 + 44};
constexpr float kPicture[2] = {384, 556};
constexpr float kNext[2] = {711, 556};
constexpr float kPrevious[2] = {63, 556};
constexpr float kLevelBack[2] = {63, 927 + 44};

void toLevelSelect(Player& p)
{
    p.wait(3.5); // splash, then the title's buttons settle
    p.tap(kPlay[0], kPlay[1]);
    ASSERT_TRUE(p.waitFor("LevelScreen", 3));
    p.wait(1.1); // the fade ends
}
} // namespace

TEST(Navigation, PlayLeadsToTheLevelSelectThroughOneFade)
{
    Player p;
    p.wait(3.5);
    p.tap(kPlay[0], kPlay[1]);
    p.wait(0.2);
    p.tap(kPlay[0], kPlay[1]); // a second tap: a second pulse, no second change
    p.wait(0.25);
    EXPECT_EQ(p.scene(), "TransitionRoundFade");
    p.wait(1.1);
    EXPECT_EQ(p.scene(), "LevelScreen");
    int levelSelects = 0;
    for (auto& e : p.named("java", "sendScreen"))
        levelSelects += e.args == std::vector<std::string>{"plumbakery_LevelScreen"};
    EXPECT_EQ(levelSelects, 1);
    EXPECT_EQ(p.count("effect", "particle 1.mp3"), 2);
}

TEST(Navigation, LevelPicturePagesAndStartsTheLevelShown)
{
    Player p;
    toLevelSelect(p);
    p.tap(kPrevious[0], kPrevious[1]); // inactive at level 1: no pulse, no sound
    EXPECT_EQ(p.count("effect", "Other button.mp3"), 0);
    p.tap(kNext[0], kNext[1]);
    p.tap(kNext[0], kNext[1]);
    p.wait(0.3);
    p.tap(kPicture[0], kPicture[1]);
    p.wait(0.45 + 0.1);
    EXPECT_TRUE(p.waitFor("phase3", 1));
    EXPECT_EQ(plum::RunningView, 3);
}

// The level start still pending when Back leaves must not even be built: no screen name, no
// promotion call, no level number written, no frame of the level.
TEST(Navigation, BackRightAfterAPictureTapLeavesOnlyForTheTitle)
{
    Player p;
    toLevelSelect(p);
    p.tap(kPicture[0], kPicture[1]);
    p.wait(0.1);
    p.tap(kLevelBack[0], kLevelBack[1]);
    ASSERT_EQ(plum::RunningView, 1);
    plum::RunningView = 0; // no level has the number 0: a level built now would write its own
    p.events.clear();
    std::set<std::string> scenes;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        p.game.frame();
        scenes.insert(p.scene());
    }
    p.collect();
    EXPECT_EQ(scenes, (std::set<std::string>{"TransitionRoundFade", "MainScreen"}));
    for (auto& e : p.named("java", "sendScreen"))
        EXPECT_EQ(e.args, std::vector<std::string>{"plumbakery_MainScreen"});
    EXPECT_FALSE(p.saw("java", "mainScreenFalse")) << "the level's promotion call";
    EXPECT_EQ(plum::RunningView, 0);
}

TEST(Navigation, BackKeyFromAPhaseReturnsToItsPicture)
{
    Player p;
    toLevelSelect(p);
    for (int i = 0; i < 5; ++i) {
        p.tap(kNext[0], kNext[1]);
        p.wait(0.3);
    }
    p.tap(kPicture[0], kPicture[1]);
    ASSERT_TRUE(p.waitFor("phase7", 2));
    p.wait(0.5);
    p.key(6);
    p.wait(0.2);
    p.key(6); // during the fade: input is off
    ASSERT_TRUE(p.waitFor("LevelScreen", 3));
    p.wait(1.2);
    EXPECT_EQ(plum::RunningView, 6);
}
