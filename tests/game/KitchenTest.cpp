// Level 3 played by touches: wiping, spraying, mopping, the wire puzzle and the stove panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "KitchenPlay.h"

using engine::Vec2;
using plum::phase3;
using test::Player;

namespace {

using namespace test::kitchen;

class Kitchen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::enterLevel(p, 3, "phase3")); }
    phase3& kitchen() { return test::kitchen::level(); }
    int heard(const std::string& file) const { return test::heard(p, file); }
    void drag(Vec2 from, const std::vector<Vec2>& path, int finger = 0, bool lift = true)
    {
        test::drag(p, from, path, finger, lift);
    }
    void openWire() { test::kitchen::openWire(p); }
    Player p;
};

} // namespace

TEST_F(Kitchen, EveryTaskPlayedByTouchesEndsTheLevel)
{
    auto& k = kitchen();
    wipeAll(p);
    EXPECT_TRUE(k.taskDone[1]);
    sprayAll(p);
    EXPECT_TRUE(k.taskDone[2]);
    EXPECT_EQ(k.spraySpots[0]->getOpacity(), 1);
    mopAll(p);
    EXPECT_TRUE(k.taskDone[3]);
    EXPECT_EQ(k.floorStains[3]->getScale(), 0);
    EXPECT_EQ(k.hitArea->getScaleX(), 10) << "the hit area is back to its size between drags";
    openWire();
    EXPECT_TRUE(k.wire.isOpen());
    EXPECT_EQ(heard("TIME TO FIX THE WIRES .mp3"), 1);
    joinAll(p);
    p.wait(1.2);
    EXPECT_TRUE(k.taskDone[4]);
    EXPECT_FALSE(k.wire.isOpen());
    EXPECT_EQ(k.wire.wirePopup->getScale(), 0);
    pickFirstStove(p);
    EXPECT_TRUE(k.taskDone[5]);
    EXPECT_EQ(heard("Gas stove sound.mp3"), 1);
    p.wait(2.5);
    EXPECT_EQ(heard("AW EVERYTHING IS VERY CLEAN AND TIDY.mp3"), 0) << "the stove praise comes first";
    p.wait(0.7);
    EXPECT_EQ(heard("AW EVERYTHING IS VERY CLEAN AND TIDY.mp3"), 1);
    p.tap(kNext.x, kNext.y);
    EXPECT_TRUE(p.waitFor("Phase4_fruitCuttiing", 3));
}

TEST_F(Kitchen, AnIconRestsFor08SecondsAfterItsRelease)
{
    auto& k = kitchen();
    p.tap(kSpray.x, kSpray.y);
    p.wait(47 / 60.0); // the last frame before 0.8 s
    p.game.down(kSpray.x, kSpray.y);
    EXPECT_EQ(k.selectedTool, 0);
    p.game.up(kSpray.x, kSpray.y);
    p.wait(2 / 60.0); // the first frame after it
    p.game.down(kSpray.x, kSpray.y);
    EXPECT_EQ(k.selectedTool, 2);
    p.game.up(kSpray.x, kSpray.y);
}

TEST_F(Kitchen, ASecondFingerCannotTakeAnotherToolOrTheBoard)
{
    auto& k = kitchen();
    test::secondFingerOn(p, kNapkin, {kSpray, kMop, kWire, kStove, Vec2{695, 40}}, [&](Vec2 at) {
        EXPECT_EQ(k.selectedTool, 1) << at.x << "," << at.y;
        EXPECT_FALSE(k.popupOpen());
    });
    EXPECT_EQ(k.selectedTool, 0);
    EXPECT_TRUE(k.napkinInHand->getNumberOfRunningActions() > 0) << "the napkin flies home";
}

// A gap held by a finger at each end is joined, and counted, once.
TEST_F(Kitchen, AGapHeldAtBothEndsIsJoinedOnce)
{
    auto& k = kitchen();
    openWire();
    p.game.down(kEnd[1].x, kEnd[1].y, 0);
    p.game.down(kEnd[2].x, kEnd[2].y, 1);
    p.game.move(kEnd[2].x, kEnd[2].y, 0);
    p.game.move(kEnd[1].x, kEnd[1].y, 1);
    p.wait(0.1);
    EXPECT_EQ(k.wire.wireJoined, 1);
    p.game.up(kEnd[1].x, kEnd[1].y, 1);
    p.game.up(kEnd[2].x, kEnd[2].y, 0);
    drag(kEnd[3], {kEnd[4]});
    drag(kEnd[6], {kEnd[5]});
    p.wait(1.1);
    EXPECT_TRUE(k.taskDone[4]) << "three gaps, three joins";
}

TEST_F(Kitchen, AnEndOfAClosedGapStartsNothing)
{
    auto& k = kitchen();
    openWire();
    drag(kEnd[1], {kEnd[2]});
    p.collect();
    int shocks = heard("shock.mp3");
    p.game.down(kEnd[1].x, kEnd[1].y);
    EXPECT_EQ(heard("shock.mp3"), shocks);
    EXPECT_FALSE(k.wire.anyHeld());
    p.game.up(kEnd[1].x, kEnd[1].y);
    drag(kEnd[1], {kEnd[4]}); // no gap joins ends 1 and 4
    EXPECT_EQ(k.wire.wireJoined, 1);
}

// Each finger's shock loop is stopped by its own id, a second finger's as well as the first's.
TEST_F(Kitchen, ShockLoopsAreStoppedBeforeAnotherStarts)
{
    openWire();
    p.game.down(kEnd[1].x, kEnd[1].y, 0);
    p.game.down(kEnd[4].x, kEnd[4].y, 1);
    p.game.up(kEnd[4].x, kEnd[4].y, 1);
    p.game.up(kEnd[1].x, kEnd[1].y, 0);
    p.wait(0.1);
    EXPECT_EQ(p.count("effect", "shock.mp3"), 2);
    EXPECT_EQ(p.count("stop", "shock.mp3"), 2);
}

// The gas loop of the lit burners stops with the kitchen, not playing on in the next scene.
TEST_F(Kitchen, TheGasLoopEndsWithTheKitchen)
{
    p.tap(kStove.x, kStove.y);
    p.wait(1.0);
    p.tap(723, 743);
    p.wait(0.5);
    p.tap(704, 950);
    ASSERT_TRUE(p.waitFor("Phase4_fruitCuttiing", 3));
    p.collect();
    EXPECT_EQ(p.count("stop", "Gas stove sound.mp3"), 1);
}

// A quick close takes the pop-up away while it still grows.
TEST_F(Kitchen, AQuickCloseLeavesNoPopUp)
{
    auto& k = kitchen();
    drag(kWire, {kWireTargetFinger});
    p.wait(0.1);
    Vec2 close = k.wire.wirePopup->convertToWorldSpace(k.wire.wireCloseButton->getPosition());
    p.tap(close.x, close.y); // where the growing button is now
    p.wait(0.6);
    EXPECT_FALSE(k.wire.isOpen());
    EXPECT_EQ(k.wire.wirePopup->getScale(), 0);
    EXPECT_EQ(k.board.popupDim->getScale(), 0);
}

// The stoves slide 0.1 s longer than the panel: a tool picked in that tenth leaves them put
// away, not sent back out.
TEST_F(Kitchen, APickAtTheEndOfTheSlidePutsTheStovesAway)
{
    auto& k = kitchen();
    p.tap(kStove.x, kStove.y);
    p.wait(0.55);
    p.game.down(kWire.x, kWire.y);
    EXPECT_EQ(k.selectedTool, 5) << "no pick while the panel slides";
    p.game.up(kWire.x, kWire.y);
    p.wait(0.3); // 0.85 s after the stove pick
    p.tap(kNapkin.x, kNapkin.y);
    p.wait(1.0);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(k.stoveThumbs[i]->getPositionX(), 870) << "stove " << i;
    EXPECT_EQ(k.panel.rightPanel->getPositionX(), 870);
}

TEST_F(Kitchen, StovesPileUpAndOnlyTheFirstLightsTheBurners)
{
    auto& k = kitchen();
    p.tap(kStove.x, kStove.y);
    p.wait(1.0);
    for (int i = 0; i < 5; ++i)
        p.tap(721, 272); // stove 2, five quick taps: one pick
    p.wait(0.5);
    p.tap(721, 272);
    p.wait(2.0f / 60);
    // Lit again by the second pick, a burner would hold only flames of the last two frames.
    for (int b = 0; b < 3; ++b) {
        float oldest = 0;
        for (auto& flame : k.burnerFlames[b]->particles())
            oldest = std::max(oldest, flame.age);
        EXPECT_GT(oldest, 0.1f) << "burner " << b;
    }
    p.wait(0.6);
    EXPECT_EQ(heard("tap button.mp3"), 3) << "the icon, then one click a pick";
    EXPECT_EQ(heard("Gas stove sound.mp3"), 1);
    // The notice thumb's burst comes at the first pick only, the stove's at each.
    EXPECT_EQ(k.particleLayers[1]->getChildren().size(), 1u);
    EXPECT_EQ(k.particleLayers[0]->getChildren().size(), 2u);
    int landed = 0;
    for (auto& child : k.getChildren())
        if (child->file() == "phase3_stove2.png" && child->getPosition() == Vec2{428, 575})
            ++landed;
    EXPECT_EQ(landed, 2);
}

// The mended wire's marker is gone for good: picked again, the wire puts it in place but its
// endless pulse must not bring it back.
TEST_F(Kitchen, TheMendedWirePickedAgainShowsNoMarker)
{
    auto& k = kitchen();
    openWire();
    joinAll(p);
    p.wait(1.2);
    ASSERT_TRUE(k.taskDone[4]);
    p.game.down(kWire.x, kWire.y);
    p.wait(0.75); // half way through a pulse
    EXPECT_EQ(k.wireMarker->getPosition(), Vec2(703, 577));
    EXPECT_EQ(k.wireMarker->getScale(), 0);
    p.game.up(kWire.x, kWire.y);
}
