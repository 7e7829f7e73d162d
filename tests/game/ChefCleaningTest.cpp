// Level 1 played by touches: the five tools, the sewing pop-up, the cap list and the board.
#include <gtest/gtest.h>

#include "ChefCleaningPlay.h"
#include "services/Globals.h"

using engine::Vec2;
using plum::Phase1_chefCleaning;
using test::Player;

namespace {

using namespace test::chef;

class ChefCleaning : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::enterLevel(p, 1, "Phase1_chefCleaning")); }

    Phase1_chefCleaning& chef() { return test::chef::level(); }
    int heard(const std::string& file) const { return test::heard(p, file); }
    void drag(Vec2 from, const std::vector<Vec2>& path, int finger = 0, bool lift = true)
    {
        test::drag(p, from, path, finger, lift);
    }
    void sewButton(int stroke0 = 0) { test::chef::sewButton(p, stroke0); }
    Player p;
};

} // namespace

TEST_F(ChefCleaning, EveryTaskPlayedByTouchesEndsTheLevel)
{
    auto& s = chef();
    wipeFace(p);
    EXPECT_TRUE(s.taskDone[1]);
    EXPECT_EQ(s.napkinSpots[0]->getOpacity(), 0);
    sewBoth(p);
    EXPECT_TRUE(s.taskDone[2]);
    EXPECT_EQ(s.brokenButtons[1]->file(), "Ph1_small-button.png");
    sprayBoth(p);
    EXPECT_TRUE(s.taskDone[3]);
    EXPECT_EQ(s.spraySpots[0]->getOpacity(), 1) << "a cleared spot rests at 1";
    putOnFirstCap(p);
    EXPECT_TRUE(s.taskDone[4]);
    EXPECT_EQ(s.caps.wornCap, 1);
    scoopAll(p);
    EXPECT_EQ(s.spoon.creamsDumped, 3);
    EXPECT_EQ(heard("dirt put in plate.mp3"), 3);
    p.wait(1.5);
    EXPECT_EQ(heard("HEY YOU ALL CLEAN NOW .mp3"), 1);
    EXPECT_GT(s.nextArrow->getNumberOfRunningActions(), 0) << "the next arrow pulses";
    p.tap(kNext.x, kNext.y);
    EXPECT_TRUE(p.waitFor("Phase2_fruitsColllection", 3));
}

TEST_F(ChefCleaning, AnIconIsPickableAgain024SecondsAfterItsRelease)
{
    auto& s = chef();
    p.tap(kNapkin.x, kNapkin.y);
    EXPECT_EQ(s.selectedTool, 0);
    p.wait(14 / 60.0); // the last frame before 0.24 s
    p.game.down(kNapkin.x, kNapkin.y);
    EXPECT_EQ(s.selectedTool, 0) << "still cooling down";
    p.game.up(kNapkin.x, kNapkin.y);
    p.wait(1 / 60.0); // the first frame after it
    p.game.down(kNapkin.x, kNapkin.y);
    EXPECT_EQ(s.selectedTool, 1);
    p.game.up(kNapkin.x, kNapkin.y);
}

// A second finger on another icon takes nothing, and the first tool goes back at a finger's end.
TEST_F(ChefCleaning, ASecondFingerCannotTakeAnotherToolOrTheBoard)
{
    auto& s = chef();
    test::secondFingerOn(p, kNapkin, {kSpray, kNeedle, kSpoon, kCap, kThumb}, [&](Vec2 at) {
        EXPECT_EQ(s.selectedTool, 1) << at.x << "," << at.y;
        EXPECT_FALSE(s.board.isOpen());
        EXPECT_FALSE(s.caps.isOpen());
    });
    EXPECT_EQ(s.selectedTool, 0) << "any finger's end puts the tool down";
    p.wait(0.5);
    EXPECT_EQ(s.icons[1]->getOpacity(), 255);
    p.game.up(300, 300, 0);
    p.game.down(kNapkin.x, kNapkin.y, 0);
    EXPECT_EQ(s.selectedTool, 1);
    p.game.up(kNapkin.x, kNapkin.y, 0);
}

TEST_F(ChefCleaning, StrokeSquaresStartCentredAndEndOffCentre)
{
    auto& s = chef();
    drag(kNeedle, {Vec2{373, 439 - 60}});
    p.wait(0.6);
    ASSERT_EQ(s.sewing->sewingOpen, 1);
    struct Case {
        Vec2 start, end;
        int stage;
    };
    const Case cases[] = {
        {{350 + 21, 475}, {350, 550}, 0},                // start just outside its square
        {{350 + 19, 475 - 19}, {350 - 16, 550}, 0},      // in the start square; end 16 left is out
        {{350 - 19, 475 + 19}, {350 + 24, 550 + 24}, 1}, // 24 above and right still ends it
        {{350, 550}, {420 - 15, 550 - 15}, 2},           // the lower-left corner of the end square
    };
    for (const auto& c : cases) {
        drag(c.start, {c.start + (c.end - c.start) * 0.5f, c.end});
        EXPECT_EQ(s.sewing->sewingStage, c.stage)
            << c.start.x << "," << c.start.y << " to " << c.end.x << "," << c.end.y;
    }
    drag({420, 550}, {{420, 500}, {420, 475}});
    EXPECT_EQ(s.sewing->sewingStage, 3) << "sliding on to the next corner does not start a stroke";
    drag({420, 520}, {{390, 475}, {350, 475}});
    EXPECT_EQ(s.sewing->sewingStage, 3) << "a stroke needs its own start";
}

// While a button's pop-up closes, the needle opens no other one, so no fifth stitch is read.
TEST_F(ChefCleaning, TheNeedleMeetsNoMarkerWhileAButtonCloses)
{
    auto& s = chef();
    drag(kNeedle, {Vec2{373, 439 - 60}});
    p.wait(0.6);
    sewButton();
    EXPECT_EQ(s.sewing->sewingStage, 4);
    p.wait(0.3);
    drag(kNeedle, {Vec2{412, 365 - 60}}, 0, false);
    EXPECT_EQ(s.sewing->sewingOpen, 0) << "no second pop-up while the first closes";
    p.game.up(412, 305);
    p.wait(1.0);
    drag(kNeedle, {Vec2{412, 365 - 60}});
    EXPECT_EQ(s.sewing->sewingOpen, 1) << "after the reset the other button can be sewn";
}

TEST_F(ChefCleaning, TheCloseAreaLeavesTheButtonUnsewnAndBlocksToolsForASecond)
{
    auto& s = chef();
    drag(kNeedle, {Vec2{373, 439 - 60}});
    p.wait(0.6);
    drag({350, 475}, {{350, 510}, {350, 550}});
    p.tap(704, 768);
    EXPECT_EQ(heard("Other button.mp3"), 1);
    p.wait(0.5);
    p.game.down(kNapkin.x, kNapkin.y);
    EXPECT_EQ(s.selectedTool, 0) << "tools wait for the reset";
    p.game.up(kNapkin.x, kNapkin.y);
    p.wait(0.6);
    EXPECT_EQ(s.sewing->sewingOpen, 0);
    EXPECT_EQ(s.sewing->stitches[0]->getOpacity(), 0);
    EXPECT_EQ(s.brokenButtons[0]->getTag(), 0);
}

// A thumbnail scrolled out of the list takes its tap and refuses it, only logging its number,
// except where it lies over a button: the board's thumb under thumbnail 6 keeps its taps.
TEST_F(ChefCleaning, ACapThumbnailOutOfTheBandRefusesItsTapsButLeavesTheButtonsUnderIt)
{
    auto& s = chef();
    p.tap(kCap.x, kCap.y);
    p.wait(0.1);
    p.tap(703, 176); // the lower arrow
    p.wait(0.4);
    ASSERT_EQ(s.caps.capNextArrow->getOpacity(), 100) << "on page two";
    p.events.clear();
    p.tap(755, 1000); // thumbnail 4 (centre y 975), clear of the next arrow
    EXPECT_EQ(p.count("log", "4"), 1);
    EXPECT_EQ(p.countStarting("log", "Vec2("), 0) << "the scene heard it";
    EXPECT_EQ(heard("tap button.mp3"), 0);
    EXPECT_EQ(s.caps.wornCap, 0);
    p.tap(703, 801); // the upper arrow
    p.wait(0.4);
    ASSERT_EQ(s.caps.capNextArrow->getOpacity(), 255) << "on page one";
    p.tap(700, 80); // thumbnail 6 (centre y 120) lies over the board's thumb here
    EXPECT_TRUE(s.board.isOpen());
    EXPECT_EQ(s.caps.wornCap, 0);
}

// A tool picked while a cap flies shuts the list before the landing: the landing still rolls
// his eyes but tidies nothing, so the flying copy stays over his head at full size and the cap
// worn before stays on. Only the first cap's sparkle plays.
TEST_F(ChefCleaning, ACapLandingAfterTheListShutLeavesTheFlyingCopyAndTheOldCap)
{
    auto& s = chef();
    p.tap(kCap.x, kCap.y);
    p.wait(0.1);
    p.tap(710, 600); // cap 2
    p.wait(1.0);
    int eyeRolls = p.countStarting("effect", "BOY EYE ROTATE");
    p.tap(710, 480); // cap 3
    p.wait(0.2);
    p.game.down(kNapkin.x, kNapkin.y); // the list closes before the landing
    p.wait(0.5);
    p.game.up(kNapkin.x, kNapkin.y);
    ASSERT_FALSE(s.caps.isOpen());
    EXPECT_EQ(p.countStarting("effect", "BOY EYE ROTATE"), eyeRolls + 1) << "the landing's line";
    EXPECT_EQ(s.caps.flyingCap->getScale(), 1);
    EXPECT_EQ(s.caps.flyingCap->getPosition(), Vec2(-10, 338)) << "over his head";
    EXPECT_EQ(s.caps.flyingCap->file(), "phase10_cap_3.png");
    EXPECT_EQ(s.caps.boneCaps[2]->getScale(), 1) << "the cap worn before";
    EXPECT_EQ(s.caps.boneCaps[3]->getScale(), 1);
    EXPECT_EQ(heard("cap selection sparkle.mp3"), 1) << "no sparkle once the list is shut";
}

TEST_F(ChefCleaning, TheBoardTicksFinishedTasksInItsOwnRows)
{
    auto& s = chef();
    sprayBoth(p);
    putOnFirstCap(p);
    p.tap(kThumb.x, kThumb.y);
    EXPECT_TRUE(s.board.isOpen());
    p.wait(1.0);
    float ticks[5];
    for (int r = 0; r < 5; ++r)
        ticks[r] = s.board.ticks[r]->getScale();
    EXPECT_EQ(ticks[2], 1) << "the cap is row 3";
    EXPECT_EQ(ticks[3], 1) << "the spray is row 4";
    EXPECT_EQ(ticks[0] + ticks[1] + ticks[4], 0);
    p.game.down(kNapkin.x, kNapkin.y);
    EXPECT_EQ(s.icons[1]->getOpacity(), 255) << "no pick while the board is open";
    p.game.up(kNapkin.x, kNapkin.y);
    p.tap(384 - 300 + 520, 512 - 360 + 660); // the close button
    EXPECT_FALSE(s.board.isOpen());
    EXPECT_EQ(s.board.ticks[3]->getScale(), 0);
}

// A finished tool picked again is only dragged: its first move does not finish its task again
// (no flight home under the finger, no second burst and praise, no spray silencing every effect).
TEST_F(ChefCleaning, ADoneToolPickedAgainIsDraggedAndClearsNothingMore)
{
    auto& s = chef();
    wipeFace(p);
    sprayBoth(p);
    scoopAll(p);
    p.wait(1.5);
    ASSERT_TRUE(s.taskDone[1] && s.taskDone[3] && s.taskDone[5]);
    struct Case {
        int task;
        Vec2 icon, finger, offset; // the tool rides at the finger plus its offset
        engine::Sprite* inHand;
        std::array<engine::Sprite*, 5>& markers;
        int targets;
    };
    const Case cases[] = {
        {1, kNapkin, napkinFinger(0), {0, 100}, s.napkinInHand, s.napkinMarkers, 2},
        {3, kSpray, Vec2{333, 446} - Vec2{73, 175}, {0, 100}, s.sprayInHand, s.sprayMarkers, 2},
        {5, kSpoon, s.faceCreams[0]->getPosition() + Vec2{100, 0}, {-10, 0}, s.spoonInHand, s.spoonMarkers, 3},
    };
    for (const Case& c : cases) {
        int praise = heard("THAT'S BETTER .mp3") + heard("WELL DONE .mp3");
        int bursts = heard("particle 1.mp3"), puffs = heard("Spray.mp3");
        auto path = test::rub(c.finger, 90); // a second and a half over the cleared targets
        drag(c.icon, path, 0, false);
        EXPECT_EQ(s.selectedTool, c.task) << "tool " << c.task << " is still in hand";
        EXPECT_EQ(c.inHand->getPosition(), path.back() + c.offset) << "tool " << c.task;
        if (c.task == 3) {
            EXPECT_GT(heard("Spray.mp3"), puffs) << "the spray still puffs aloud";
        }
        p.game.up(path.back().x, path.back().y);
        p.collect();
        EXPECT_EQ(s.icons[c.task]->getOpacity(), 0) << "tool " << c.task << " cools down";
        for (int m = 0; m < c.targets; ++m)
            EXPECT_EQ(c.markers[m]->getPosition(), plum::parkedPosition) << "tool " << c.task << " marker " << m;
        p.wait(0.3);
        EXPECT_EQ(s.icons[c.task]->getOpacity(), 255) << "tool " << c.task;
        p.wait(0.5);
        EXPECT_EQ(heard("THAT'S BETTER .mp3") + heard("WELL DONE .mp3"), praise) << "tool " << c.task;
        EXPECT_EQ(heard("particle 1.mp3"), bursts) << "tool " << c.task;
    }
    EXPECT_EQ(s.wipes.napkinCleared, 2);
    EXPECT_EQ(s.wipes.sprayCleared, 2);
    EXPECT_EQ(s.spoon.creamsDumped, 3);
}

// The spray's new mist puffs at once, without waiting for the end of the first squeeze.
TEST_F(ChefCleaning, ANewSprayMistPuffsAtOnce)
{
    auto& s = chef();
    drag(kSpray, {Vec2{300, 300}}, 0, false);
    p.wait(0.2); // the loop starts 0.1 s after the pick; its first squeeze ends 0.5 s later
    ASSERT_TRUE(s.sprayLoop.mist());
    EXPECT_FALSE(s.sprayLoop.mist()->particles().empty());
    EXPECT_EQ(heard("Spray.mp3"), 0) << "no squeeze yet";
    p.game.up(300, 300);
}

TEST_F(ChefCleaning, TouchesWriteTheirDebugLines)
{
    auto& s = chef();
    p.events.clear();
    Vec2 finger = Vec2{333, 446} - Vec2{73, 175};
    drag(kSpray, test::rub(finger, 52));
    EXPECT_EQ(s.wipes.sprayCleared, 1);
    EXPECT_EQ(test::missingFromLog(p, {"okkk in fine....", "next: 255", "prev: 100", "Action: 0, popup: 0",
                                       "Vec2(POSX*65,POSY*450)", "1", "Vec2(POSX*263,POSY*271)"}),
              "");
    p.wait(0.3);
    p.events.clear();
    p.tap(kThumb.x, kThumb.y); // the board opens and slides in
    p.tap(300, 200);
    EXPECT_EQ(test::missingFromLog(p, {"Action: 0, popup: 0", "Action: 1, popup: 1", "Vec2(POSX*300,POSY*200)"}), "");
    p.wait(0.6);
    p.tap(384 - 300 + 520, 512 - 360 + 660); // the close button
    p.wait(0.6);
    p.events.clear();
    scoopAll(p);
    EXPECT_EQ(test::missingFromLog(p, {"hi", "1", "hi", "2", "hi", "3"}), "");
}

namespace {
// Times of the "idle" queued on the head's track 1 at or after `from`.
std::vector<double> idlesFrom(const Player& p, double from)
{
    std::vector<double> times;
    for (const auto& e : p.named("animation", "idle"))
        if (e.track == 1 && e.t >= from - 1e-6)
            times.push_back(e.t);
    return times;
}
} // namespace

// The scene's own debug line comes right after its screen name, before the home pop-up is
// switched off; the first idle comes 3 s after the scene opens, not at its first frame.
TEST_F(ChefCleaning, OpensWithItsLineAfterItsScreenNameAndIdlesAfterAWholeInterval)
{
    auto screen = std::find_if(p.events.begin(), p.events.end(), [](const engine::TraceEvent& e) {
        return e.kind == "java" && e.name == "sendScreen" &&
               e.args == std::vector<std::string>{"plumbakery_Phase1_chefCleaning"};
    });
    ASSERT_NE(screen, p.events.end());
    auto next = std::find_if(screen + 1, p.events.end(),
                             [](const engine::TraceEvent& e) { return e.kind == "log" || e.kind == "java"; });
    ASSERT_NE(next, p.events.end());
    EXPECT_EQ(next->kind + " " + next->name, "log Phase 1");
    std::vector<double> idles = idlesFrom(p, screen->t);
    ASSERT_FALSE(idles.empty());
    EXPECT_NEAR(idles.front() - screen->t, 3.0, 0.02);
}

// A cleared napkin spot and the lift that follows start the idle anew: it comes 2 s after
// the lift, not at the next frame after the clear or the lift.
TEST_F(ChefCleaning, AfterAWipeTheIdleComesTwoSecondsLater)
{
    double start = p.game.time();
    drag(kNapkin, test::rub(napkinFinger(0), 130));
    ASSERT_EQ(chef().wipes.napkinCleared, 1);
    double lifted = p.game.time();
    p.wait(2.2);
    std::vector<double> idles = idlesFrom(p, start);
    ASSERT_FALSE(idles.empty());
    EXPECT_NEAR(idles.front() - lifted, 2.0, 0.02);
}
