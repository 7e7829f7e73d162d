/*
 * Checks what the levels have in common: timed voice lines, the screen report, the arrows, the
 * story pop-up and the ways back to the level select. Tests jump straight to a level, act at
 * chosen moments and judge by the scene name and the recorded events. The waits decide which state
 * a tap or key meets, so changing one can change what is tested.
 */
#include <gtest/gtest.h>

#include "Play.h"
#include "engine/scene/Director.h"
#include "services/Globals.h"
#include "services/Navigation.h"

using test::Player;

namespace {
// Opens a phase straight from the level select's table, as a tap on its picture does.
// Returns the time the phase was built.
double openLevel(Player& p, int level)
{
    p.wait(2.5);
    double built = p.game.time();
    plum::Navigation::fadeTo(plum::levelPlace(level), 0.1f);
    p.wait(0.2);
    p.collect();
    // Drops the events of the launch and the fade, so later counts cover only what happens once
    // the level is open.
    p.events.clear();
    return built;
}

double timeOf(const Player& p, const std::string& kind, const std::string& name)
{
    auto found = p.named(kind, name);
    // A sound that was not heard gives -1, which puts the difference from the opening time below
    // zero and fails the time checks.
    return found.empty() ? -1 : found.front().t;
}
} // namespace

TEST(PhaseFrame, StoryAndStartLinesComeAtOneAndFiveSeconds)
{
    Player p;
    double opened = openLevel(p, 6);
    p.wait(7.5);
    EXPECT_NEAR(timeOf(p, "effect", "AW THE OVEN IS BROKEN AND NEED TO FIX IT UP BEFORE COOKING.mp3") - opened, 1.0,
                0.05);
    EXPECT_NEAR(timeOf(p, "effect", "ow the oven needs repairing and cleaning.mp3") - opened, 5.0, 0.05);
    EXPECT_EQ(plum::RunningView, 6);
}

TEST(PhaseFrame, EveryPhaseSendsItsScreenOnceAndKnowsItsArrows)
{
    struct Case {
        int level;
        const char* screen;
        bool back, next;
    };
    for (Case c : {Case{1, "plumbakery_Phase1_chefCleaning", false, true}, Case{3, "plumbakery_phase3", true, true},
                   Case{8, "plumbakery_phase10", true, false}}) {
        Player p;
        p.wait(2.5);
        // The fade is started here and not through openLevel, which would clear a screen report
        // sent while the level opens.
        plum::Navigation::fadeTo(plum::levelPlace(c.level), 0.1f);
        p.wait(0.2);
        int sent = 0;
        for (auto& e : p.named("java", "sendScreen"))
            sent += e.args == std::vector<std::string>{c.screen};
        EXPECT_EQ(sent, 1) << c.screen;
        auto nodes = p.game.nodes();
        int arrows = 0;
        for (auto& n : nodes)
            arrows += n.value("file", "") == "Back.png";
        // Both arrows show the same picture, so level 3 must have two such nodes and levels 1 and
        // 8 one each.
        EXPECT_EQ(arrows, int(c.back) + int(c.next)) << c.screen;
    }
}

TEST(PhaseFrame, StoryPopUpTakesTapsUntilItIsParked)
{
    Player p;
    openLevel(p, 3);
    p.tap(704, 950); // the next arrow, under the pop-up
    p.wait(1.2);
    EXPECT_EQ(p.scene(), "phase3");
    // The same tap that was swallowed earlier must lead on once these seconds have passed, which
    // proves that it was aimed at the arrow.
    p.wait(6);
    p.tap(704, 950);
    EXPECT_TRUE(p.waitFor("Phase4_fruitCuttiing", 2));
}

TEST(PhaseFrame, BackKeyLeavesOncePerPressAndSilencesTheStory)
{
    for (double at : {1.2, 2.0}) {
        Player p;
        openLevel(p, 2);
        p.wait(at);
        p.key(6);
        p.key(6);
        p.wait(3);
        EXPECT_EQ(p.scene(), "LevelScreen") << at;
        // With the earlier events cleared, a second report here would mean that the second key
        // press had built another level select.
        EXPECT_EQ(p.count("java", "sendScreen"), 1) << "one level select built, at " << at;
        EXPECT_TRUE(p.saw("stop", "he needs to collect fruits and vegetables for the competition.mp3")) << at;
    }
}

TEST(PhaseFrame, HomeItemReturnsToTheLevelSelectOnceThroughALongerFade)
{
    Player p;
    openLevel(p, 1);
    p.wait(7.5);
    p.tap(49, 935);
    p.tap(49, 935);
    p.wait(0.8);
    // Still fading after 0.8 seconds, unlike the 0.1 second fade that opened the level; one more
    // second must finish it.
    EXPECT_EQ(p.scene(), "TransitionRoundFade");
    p.wait(1.0);
    EXPECT_EQ(p.scene(), "LevelScreen");
    EXPECT_EQ(p.count("effect", "Other button.mp3"), 1);
}
