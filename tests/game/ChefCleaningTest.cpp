// Level 1 played by touches: the five tools, the sewing pop-up, the cap list and the board.
#include <gtest/gtest.h>

#include "CleaningPlay.h"
#include "cleaning/Phase1_chefCleaning.h"
#include "engine/scene/Director.h"

using engine::Vec2;
using plum::Phase1_chefCleaning;
using test::Player;

namespace {

constexpr Vec2 kNapkin{75, 640}, kNeedle{87, 545}, kSpray{65, 450}, kCap{75, 320}, kSpoon{70, 180};
constexpr Vec2 kThumb{695, 40};

class ChefCleaning : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.wait(3.5);
        p.tap(484, 138); // Play
        ASSERT_TRUE(p.waitFor("LevelScreen", 3));
        p.wait(1.1);
        p.tap(384, 556); // the level 1 picture
        ASSERT_TRUE(p.waitFor("Phase1_chefCleaning", 3));
        p.wait(7.5); // the story card has gone
        p.collect();
    }

    Phase1_chefCleaning& chef()
    {
        for (auto& child : engine::Director::instance().runningScene()->getChildren())
            if (auto* layer = dynamic_cast<Phase1_chefCleaning*>(child.get()))
                return *layer;
        throw std::runtime_error("not in level 1");
    }
    int heard(const std::string& file) const { return test::heard(p, file); }

    void drag(Vec2 from, const std::vector<Vec2>& path, int finger = 0, bool lift = true)
    {
        test::drag(p, from, path, finger, lift);
    }
    static std::vector<Vec2> rub(Vec2 at, int count) { return test::rub(at, count); }
    // Where the finger must be for the napkin's rub to meet spot i.
    Vec2 napkinFinger(int i)
    {
        auto& s = chef();
        Vec2 contact = s.convertToNodeSpace(s.chefSkeleton->convertToWorldSpace(s.napkinSpots[i]->getPosition()));
        return {contact.x, contact.y - 88 - 100};
    }
    void sewButton(int stroke0 = 0)
    {
        const Vec2 corners[5] = {{350, 475}, {350, 550}, {420, 550}, {420, 475}, {350, 475}};
        for (int s = stroke0; s < 4; ++s) {
            Vec2 a = corners[s], b = corners[s + 1];
            drag(a, {a + (b - a) * 0.5f, b});
        }
    }
    void sewBoth()
    {
        auto& s = chef();
        for (int i = 0; i < 2; ++i) {
            Vec2 marker = {i == 0 ? 373.0f : 412.0f, i == 0 ? 439.0f : 365.0f};
            drag(kNeedle, {marker - Vec2{0, 60}});
            p.wait(0.6);
            ASSERT_EQ(s.sewing->sewingOpen, 1);
            sewButton();
            p.wait(1.2);
        }
    }
    void sprayBoth()
    {
        for (Vec2 spot : {Vec2{333, 446}, Vec2{295, 398}}) {
            drag(kSpray, rub(spot - Vec2{73, 175}, 52));
            p.wait(0.3); // the icon's cooldown
        }
    }
    void scoopAll()
    {
        auto& s = chef();
        for (int i = 0; i < 3; ++i) {
            Vec2 cream = s.faceCreams[i]->getPosition();
            Vec2 finger = cream + Vec2{100, 0};
            Vec2 dish = Vec2{581 + 100, 231};
            p.game.down(kSpoon.x, kSpoon.y);
            for (Vec2 at : {finger, finger, dish, dish, dish}) {
                p.game.move(at.x, at.y);
                p.wait(0.05);
            }
            p.game.up(dish.x, dish.y);
            p.wait(1.0);
        }
        p.collect();
    }
    Player p;
};

} // namespace

TEST_F(ChefCleaning, EveryTaskPlayedByTouchesEndsTheLevel)
{
    auto& s = chef();
    for (int i = 0; i < 2; ++i) {
        drag(kNapkin, rub(napkinFinger(i), 130));
        p.wait(0.4);
    }
    EXPECT_TRUE(s.taskDone[1]);
    EXPECT_EQ(s.napkinSpots[0]->getOpacity(), 0);
    sewBoth();
    EXPECT_TRUE(s.taskDone[2]);
    EXPECT_EQ(s.brokenButtons[1]->file(), "Ph1_small-button.png");
    sprayBoth();
    EXPECT_TRUE(s.taskDone[3]);
    EXPECT_EQ(s.spraySpots[0]->getOpacity(), 1) << "a cleared spot rests at 1";
    p.tap(kCap.x, kCap.y);
    p.wait(0.1);
    p.tap(710, 720); // the first cap, at the top of page one
    p.wait(1.0);
    EXPECT_TRUE(s.taskDone[4]);
    EXPECT_EQ(s.caps.wornCap, 1);
    scoopAll();
    EXPECT_EQ(s.spoon.creamsDumped, 3);
    EXPECT_EQ(heard("dirt put in plate.mp3"), 3);
    p.wait(1.5);
    EXPECT_EQ(heard("HEY YOU ALL CLEAN NOW .mp3"), 1);
    EXPECT_GT(s.nextArrow->getNumberOfRunningActions(), 0) << "the next arrow pulses";
    p.tap(704, 900);
    EXPECT_TRUE(p.waitFor("Phase2_fruitsColllection", 3));
}

TEST_F(ChefCleaning, AnIconIsPickableAgain024SecondsAfterItsRelease)
{
    auto& s = chef();
    p.tap(kNapkin.x, kNapkin.y);
    EXPECT_EQ(s.selectedTool, 0);
    p.wait(0.2);
    p.game.down(kNapkin.x, kNapkin.y);
    EXPECT_EQ(s.selectedTool, 0) << "still cooling down";
    p.game.up(kNapkin.x, kNapkin.y);
    p.wait(0.3);
    p.game.down(kNapkin.x, kNapkin.y);
    EXPECT_EQ(s.selectedTool, 1);
    p.game.up(kNapkin.x, kNapkin.y);
}

// A second finger on another icon used to leave the first tool out for good.
TEST_F(ChefCleaning, ASecondFingerCannotTakeAnotherToolOrTheBoard)
{
    auto& s = chef();
    p.game.down(kNapkin.x, kNapkin.y, 0);
    p.game.move(300, 300, 0);
    for (Vec2 other : {kSpray, kNeedle, kSpoon, kCap, kThumb}) {
        p.game.down(other.x, other.y, 1);
        EXPECT_EQ(s.selectedTool, 1);
        EXPECT_FALSE(s.board.isOpen());
        EXPECT_FALSE(s.caps.isOpen());
        p.game.move(300, 300, 1);
    }
    p.game.up(300, 300, 1); // any finger's end puts the tool down
    EXPECT_EQ(s.selectedTool, 0);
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

// The needle used to reopen a pop-up that was closing, which read a fifth stitch.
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

// Thumbnails scrolled out of the list used to swallow taps on the board's thumb.
TEST_F(ChefCleaning, ACapThumbnailOutOfTheBandLetsTapsThrough)
{
    auto& s = chef();
    p.tap(kCap.x, kCap.y);
    p.wait(0.1);
    ASSERT_TRUE(s.caps.isOpen());
    p.tap(700, 80); // thumbnail 6 (centre y 120) lies over the board's thumb here
    EXPECT_TRUE(s.board.isOpen());
    EXPECT_EQ(s.caps.wornCap, 0);
}

// Picking a tool while a cap flew used to leave the flying copy and the old cap on his head.
TEST_F(ChefCleaning, ACapLandingAlwaysTakesTheOthersAway)
{
    auto& s = chef();
    p.tap(kCap.x, kCap.y);
    p.wait(0.1);
    p.tap(710, 600); // cap 2
    p.wait(1.0);
    p.tap(710, 480); // cap 3
    p.wait(0.2);
    p.game.down(kNapkin.x, kNapkin.y); // the list closes before the landing
    p.wait(0.5);
    p.game.up(kNapkin.x, kNapkin.y);
    EXPECT_EQ(s.caps.flyingCap->getScale(), 0);
    EXPECT_EQ(s.caps.boneCaps[2]->getScale(), 0);
    EXPECT_EQ(s.caps.boneCaps[3]->getScale(), 1);
    EXPECT_EQ(heard("cap selection sparkle.mp3"), 1) << "no sparkle once the list is shut";
}

TEST_F(ChefCleaning, TheBoardTicksFinishedTasksInItsOwnRows)
{
    auto& s = chef();
    sprayBoth();
    p.tap(kCap.x, kCap.y);
    p.wait(0.1);
    p.tap(710, 720);
    p.wait(1.0);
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
