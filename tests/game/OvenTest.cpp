// Level 6 played by touches: the extinguisher and the fire, the spray, the wire puzzle, and the
// model and pattern panels.
#include <gtest/gtest.h>

#include "OvenPlay.h"

using engine::Vec2;
using plum::phase7;
using test::Player;

namespace {

using namespace test::oven;

class Oven : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::enterLevel(p, 6, "phase7")); }
    phase7& oven() { return test::oven::level(); }
    int heard(const std::string& file) const { return test::heard(p, file); }
    void drag(Vec2 from, const std::vector<Vec2>& path, int finger = 0, bool lift = true)
    {
        test::drag(p, from, path, finger, lift);
    }
    void putOutFire() { test::oven::putOutFire(p); }
    Player p;
};

} // namespace

TEST_F(Oven, EveryTaskPlayedByTouchesEndsTheLevel)
{
    auto& o = oven();
    putOutFire();
    EXPECT_TRUE(o.taskDone[5]);
    EXPECT_FALSE(o.fireParticle->isActive());
    p.wait(0.5);
    sprayDirt(p);
    EXPECT_TRUE(o.taskDone[1]);
    openWire(p);
    ASSERT_TRUE(o.wire.isOpen());
    joinAll(p);
    p.wait(1.2);
    EXPECT_TRUE(o.taskDone[2]);
    EXPECT_EQ(o.ovenWire->file(), "phase7_wire2.png");
    choose(p, kPattern, 2);
    EXPECT_TRUE(o.taskDone[3]);
    EXPECT_EQ(o.patternOverlay->file(), "phase7_pattern2.png");
    p.wait(0.5);
    choose(p, kModel, 3);
    EXPECT_TRUE(o.taskDone[4]);
    EXPECT_EQ(o.oven->file(), "phase7_Ovenobejct3.png");
    p.wait(0.3);
    EXPECT_GT(o.nextArrow->getNumberOfRunningActions(), 0) << "the next arrow pulses";
    p.tap(kNext.x, kNext.y);
    EXPECT_TRUE(p.waitFor("Phase9_PizzaMaker", 3));
}

TEST_F(Oven, TheFireGoesOutOnThe82ndStep)
{
    auto& o = oven();
    drag(kExtinguisher, test::rub(kOnFire, 81), 0, false);
    EXPECT_FALSE(o.taskDone[5]);
    EXPECT_NEAR(o.fireParticle->getScale(), 0.295f, 0.0005f) << "80 steps leave it a hair above 0.3";
    p.game.move(kOnFire.x, kOnFire.y);
    EXPECT_TRUE(o.taskDone[5]);
    EXPECT_EQ(o.fire.fireSteps, 82);
    EXPECT_EQ(o.selectedTool, 0) << "the extinguisher goes home with the finger still down";
    p.game.up(kOnFire.x, kOnFire.y);
}

// The move that puts the fire out restarts the step timer as every move on the fire does: the
// dead fire shrinks on, a step and a log line every 0.2 s from 0.8 s on, and the release of
// that touch, with no tool in hand, leaves the timer running.
TEST_F(Oven, AFirePutOutByAMoveShrinksOnUnderItsTimer)
{
    auto& o = oven();
    putOutFire();
    ASSERT_TRUE(o.taskDone[5]);
    EXPECT_EQ(o.fire.fireSteps, 82);
    p.wait(0.75);
    EXPECT_EQ(o.fire.fireSteps, 82);
    p.wait(0.1);
    EXPECT_EQ(o.fire.fireSteps, 83);
    EXPECT_NEAR(o.fireParticle->getScale(), 0.29f, 0.0005f);
    EXPECT_EQ(p.count("log", "0.290000"), 1);
    p.wait(0.2);
    EXPECT_EQ(o.fire.fireSteps, 84);
}

TEST_F(Oven, AnExtinguisherHeldStillKeepsSteppingEveryFifthOfASecond)
{
    auto& o = oven();
    drag(kExtinguisher, {kOnFire}, 0, false);
    EXPECT_EQ(o.fire.fireSteps, 1);
    p.wait(0.75);
    EXPECT_EQ(o.fire.fireSteps, 1);
    p.wait(0.1);
    EXPECT_EQ(o.fire.fireSteps, 2);
    p.game.move(300, 700); // off the fire: the steps go on until the release
    p.wait(0.41);
    EXPECT_EQ(o.fire.fireSteps, 4);
    p.game.up(300, 700);
    p.wait(1.0);
    EXPECT_EQ(o.fire.fireSteps, 4);
}

// The extinguisher's hiss ends with the oven, also when a second finger took an arrow.
// Both fingers stay down through the fade: no touch end puts the tool down, the oven's end must
// stop the hiss.
TEST_F(Oven, TheExtinguisherLoopEndsWithTheOven)
{
    auto& o = oven();
    drag(kExtinguisher, {kOnFire}, 0, false);
    p.game.down(kNext.x, kNext.y, 1); // another finger on the next arrow
    p.wait(0.5);
    EXPECT_EQ(o.selectedTool, 5) << "the extinguisher is still in hand in the fade";
    ASSERT_TRUE(p.waitFor("Phase9_PizzaMaker", 3));
    p.collect();
    EXPECT_EQ(p.count("effect", "Fire Extinguisher spray.mp3"), 1);
    EXPECT_EQ(p.count("stop", "Fire Extinguisher spray.mp3"), 1);
}

// A second finger on an icon or the notice thumb takes nothing up while a drag tool is in
// hand. With each drag tool held, all are refused; any finger's end puts it down.
TEST_F(Oven, ASecondFingerCannotTakeAnotherToolOrTheBoard)
{
    auto& o = oven();
    const Vec2 icons[6] = {{}, kSpray, kWire, kPattern, kModel, kExtinguisher};
    for (int tool : {1, 2, 5}) {
        std::vector<Vec2> others{kThumb};
        for (int k = 1; k <= 5; ++k)
            if (k != tool)
                others.push_back(icons[k]);
        test::secondFingerOn(p, icons[tool], others,
                             [&](Vec2 at) {
                                 EXPECT_EQ(o.selectedTool, tool) << at.x << "," << at.y;
                                 EXPECT_FALSE(o.popupOpen()) << at.x << "," << at.y;
                                 EXPECT_FALSE(o.panel.isSliding()) << at.x << "," << at.y;
                             },
                             {300, 700});
        EXPECT_EQ(o.selectedTool, 0) << "tool " << tool << ": the other fingers' ends put it down";
        p.game.up(300, 700, 0);
        p.wait(1.0); // the icon's cooldown
    }
    EXPECT_EQ(p.count("stop", "Fire Extinguisher spray.mp3"), 1) << "the hiss ends with the release";
}

// The buttons slide 0.1 s longer than the panel: the other panel tool picked then leaves one
// set out, not both.
TEST_F(Oven, APanelPickAtTheEndOfASlideLeavesOneSetOut)
{
    auto& o = oven();
    p.tap(kPattern.x, kPattern.y);
    p.wait(0.85);
    p.tap(kModel.x, kModel.y);
    EXPECT_EQ(o.selectedTool, 4);
    p.wait(1.0);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(o.patternMenus[n]->getPositionX(), 870) << "pattern " << n;
        EXPECT_EQ(o.ovenModelMenus[n]->getPositionX(), 708) << "model " << n;
    }
}

TEST_F(Oven, AModelTappedAgainIsTakenOffAndChoicesWaitASecond)
{
    auto& o = oven();
    p.tap(kModel.x, kModel.y);
    p.wait(1.0);
    p.tap(kChoice[2].x, kChoice[2].y);
    p.wait(0.6);
    EXPECT_EQ(o.oven->file(), "phase7_Ovenobejct2.png");
    p.tap(kChoice[4].x, kChoice[4].y); // within the second: refused
    p.wait(0.6);
    EXPECT_EQ(o.oven->file(), "phase7_Ovenobejct2.png");
    p.tap(kChoice[2].x, kChoice[2].y);
    EXPECT_EQ(o.oven->file(), "phase7_oven.png");
    EXPECT_EQ(o.choices.currentModel, 0);
    EXPECT_TRUE(o.taskDone[4]) << "taking the model off does not undo the task";
    EXPECT_EQ(heard("oven sparkle.mp3"), 1);
}

TEST_F(Oven, TheHitAreaChangesSizeAtTheFirstTouchEnd)
{
    auto& o = oven();
    EXPECT_EQ(o.hitArea->getScaleX(), 5);
    EXPECT_EQ(o.hitArea->getScaleY(), 7);
    p.tap(300, 700);
    EXPECT_EQ(o.hitArea->getScaleX(), 7);
    EXPECT_EQ(o.hitArea->getScaleY(), 5);
}

// The mended wire's marker is gone for good: picked again, the wire puts it in place but its
// endless pulse must not bring it back.
TEST_F(Oven, TheMendedWirePickedAgainShowsNoMarker)
{
    auto& o = oven();
    openWire(p);
    joinAll(p);
    p.wait(1.2);
    ASSERT_TRUE(o.taskDone[2]);
    p.game.down(kWire.x, kWire.y);
    p.wait(0.75); // half way through a pulse
    EXPECT_EQ(o.hintMarkers[5]->getPosition(), Vec2(441, 535));
    EXPECT_EQ(o.hintMarkers[5]->getScale(), 0);
    p.game.up(kWire.x, kWire.y);
}
