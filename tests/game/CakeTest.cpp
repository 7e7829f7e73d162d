/*
 * Plays the cake level with simulated touches and reads the result from the level's own fields and
 * from the traced sounds, logs and missing pictures. Each Cake opens the level afresh and waits
 * out the story card, after which the brushes' row is open. Touch points are mostly in the layer's
 * coordinates and are raised by kRaise on the way to the screen. Some tests write the level's
 * fields by hand to reach a state that would take long to play.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "CakePlay.h"
#include "decoration/Phase5_cakeDecoration.h"
#include "services/Globals.h"

using plum::Phase5_cakeDecoration;
using test::Player;
using test::tapLayer;

using test::cake::kCategoryX;
using test::cake::kCategoryY;

namespace {

struct Cake {
    Player p;
    Phase5_cakeDecoration* level = nullptr;
    Cake()
    {
        level = test::openLevel<Phase5_cakeDecoration>(p, plum::Place::Level5);
        p.wait(8); // the story card is gone
    }
    // Works for k from 1 to 3 with the column still on its first page; entry 0 of kCategoryY is
    // only a filler. After paging, tests tap explicit heights instead.
    void category(int k)
    {
        tapLayer(p, kCategoryX, kCategoryY[k]);
        p.wait(1.1); // the panel's first slide
    }
    void item(int j) { test::cake::item(p, j); }
    void press(engine::Vec2 at, int finger = 0) { p.game.down(at.x, at.y + test::kRaise, finger); }
    void moveTo(engine::Vec2 at, int finger = 0) { p.game.move(at.x, at.y + test::kRaise, finger); }
    void lift(engine::Vec2 at, int finger = 0)
    {
        p.game.up(at.x, at.y + test::kRaise, finger);
        p.collect();
    }
};

// Joins the names with spaces, so comparing the result with an empty string makes a failure print
// which pictures were not found.
std::string missingPictures(const Player& p)
{
    std::string out;
    for (auto& e : p.named("missing", ""))
        if (e.name.ends_with(".png"))
            out += e.name + " ";
    return out;
}
} // namespace

TEST(Cake, AFruitLandsOnAToppingPointAndVanishesWhenDraggedOff)
{
    Cake g;
    ASSERT_NE(g.level, nullptr);
    g.category(2);
    g.item(1);
    g.p.wait(0.1);
    ASSERT_EQ(g.level->fruit.fruitCount, 1);
    // Fruit slots count from 1: with fruitCount 1, the first fruit is in fruits[1].
    engine::Sprite* fruit = g.level->fruit.fruits[1];
    EXPECT_EQ(fruit->file(), "Ph5_fruit_1.png");
    EXPECT_EQ(g.level->fruitAdded, 1);
    EXPECT_TRUE(g.p.saw("effect", "fruit sparkle.mp3"));

    engine::Vec2 at = fruit->getPosition();
    g.press(at);
    g.moveTo({at.x, at.y + 150}); // hangs 100 above the finger, far above the cake
    EXPECT_EQ(fruit->getLocalZOrder(), 100);
    EXPECT_FALSE(g.level->nextArrow->isVisible());
    g.lift({at.x, at.y + 150});
    g.p.wait(0.6);
    EXPECT_EQ(fruit->getScale(), 0.0f);
    EXPECT_TRUE(g.p.saw("log", "Delete item"));
    EXPECT_TRUE(g.level->nextArrow->isVisible());
    EXPECT_EQ(g.level->fruitAdded, 1) << "a removed fruit still counts";
    EXPECT_EQ(missingPictures(g.p), "");
}

TEST(Cake, WithEveryFruitSlotUsedAFruitTapMakesNoFruitButStillCounts)
{
    Cake g;
    g.category(2);
    g.item(2);
    g.p.wait(0.1);
    // Pointing every slot at an existing sprite means that code which visits a slot finds a real
    // node there. The count is then set to the last index, kFruitSlots - 1, which the tap must
    // leave as it is.
    g.level->fruit.fruits.fill(g.level->fruit.fruits[1]); // a full store, every slot the same fruit
    g.level->fruit.fruitCount = plum::CakeFruit::kFruitSlots - 1;
    g.level->fruitAdded = 0;
    // The fruit made above has already sounded, so the checks compare with these counts instead of
    // with 1.
    int sparkles = g.p.count("effect", "fruit sparkle.mp3"), bursts = g.p.count("effect", "particle 1.mp3");
    size_t burstSystems = plum::Particle->getChildren().size();
    g.item(3);
    g.p.wait(0.1);
    EXPECT_EQ(g.level->fruit.fruitCount, plum::CakeFruit::kFruitSlots - 1);
    EXPECT_EQ(g.level->fruitAdded, 1);
    EXPECT_EQ(g.p.count("effect", "fruit sparkle.mp3"), sparkles + 1);
    EXPECT_EQ(g.p.count("effect", "particle 1.mp3"), bursts + 1) << "the burst's sound";
    EXPECT_EQ(plum::Particle->getChildren().size(), burstSystems + 1) << "the burst";
}

TEST(Cake, TheToppersLandingShowsTheTopperTappedLastWhateverCategoryIsOpen)
{
    struct Case {
        bool secondTopper;
        const char* shown;
    };
    for (Case c : {Case{false, "P5_Tool_5_use_2.png"}, Case{true, "P5_Tool_5_use_4.png"}}) {
        Cake g;
        tapLayer(g.p, 55, 469); // down a page: categories 4 and 5 at 805.5 and 681
        g.p.wait(0.1);
        tapLayer(g.p, kCategoryX, 681);
        g.p.wait(1.1);
        g.item(2);
        g.p.wait(0.1);
        if (c.secondTopper)
            g.item(4);                     // refused in flight, but its tag is kept
        // Opening another row before the landing shows that the picture follows the last topper
        // tapped, not the open category.
        tapLayer(g.p, kCategoryX, 805.5f); // the patterns, during the flight
        g.p.wait(0.6);
        EXPECT_TRUE(g.level->toppers.topper->isVisible());
        EXPECT_EQ(g.level->toppers.topper->file(), c.shown);
        EXPECT_EQ(g.level->topperAdded, 1);
        EXPECT_EQ(missingPictures(g.p), "");
    }
}

TEST(Cake, ASecondFingerDoesNotStrandTheCarriedFruit)
{
    Cake g;
    g.category(2);
    g.item(1);
    g.item(2);
    g.p.wait(0.1);
    engine::Sprite* first = g.level->fruit.fruits[1];
    engine::Vec2 a = first->getPosition(), b = g.level->fruit.fruits[2]->getPosition();
    g.press(a, 0);
    // The fruit hangs 100 above the finger, so a finger 100 below the spot holds the fruit exactly
    // on it, and letting go there does not delete it.
    g.moveTo({a.x, a.y - 100}, 0); // back onto its own spot
    g.press(b, 1);
    g.lift(b, 1);
    // The second finger's lift has already put the first fruit down: nothing is selected, and its
    // z order is back from the carried 100 to 5. Finger 0 then lifts with an empty hand.
    EXPECT_EQ(g.level->fruit.selectedFruit, 0);
    EXPECT_EQ(first->getLocalZOrder(), 5);
    g.lift({a.x, a.y - 100}, 0);
}

TEST(Cake, LeavingByTheHomeItemOrAnArrowRaisesTheSideBoard)
{
    struct Case {
        float x, y; // on the screen
        int z;
    };
    for (Case c : {Case{49, 979, 100}, Case{150, 930 + 44, 100}}) {
        Cake g;
        g.p.tap(c.x, c.y);
        EXPECT_EQ(g.level->sideBoard->getLocalZOrder(), c.z);
    }
    Cake g;
    g.p.key(6);
    EXPECT_EQ(g.level->sideBoard->getLocalZOrder(), -1) << "the back key leaves it";
}

TEST(Cake, ACategoryTapParksTheToolsAndRearmsTheMarkers)
{
    Cake g;
    g.item(1); // a brush: it flies to its rest point
    g.p.wait(1.1);
    EXPECT_EQ(g.level->painting.brushTool->getPosition(), (engine::Vec2{90, 400}));
    // The tag and the hit count are changed by hand so that the checks below can see the category
    // tap put them back to 1 and 0.
    g.level->painting.markers.cakeCheckMarker[7]->setTag(100);
    g.level->painting.markers.cakeHits = 1;
    tapLayer(g.p, kCategoryX, kCategoryY[2]);
    // Read with no wait after the tap: the brush is parked at once, whereas it took a flight to
    // come out.
    EXPECT_EQ(g.level->painting.brushTool->getPosition(), (engine::Vec2{90, -400}));
    EXPECT_EQ(g.level->painting.toolOut, 0);
    EXPECT_EQ(g.level->painting.markers.cakeCheckMarker[7]->getTag(), 1);
    EXPECT_EQ(g.level->painting.markers.cakeHits, 0);
}

TEST(Cake, SweepingTheBrushOverTheWholeCakeColoursIt)
{
    Cake g;
    // The finger's grid runs over x 90 to 450 and y 470 to 680. With the tip 120 right and 150
    // below, the tip covers x 210 to 570 and y 320 to 530.
    test::cake::paintCake(g.p, 2);
    EXPECT_EQ(g.level->cakeColoured, 1);
    EXPECT_EQ(g.level->painting.brushTool->getPosition(), (engine::Vec2{90, -400}));
    EXPECT_TRUE(g.p.saw("effect", "color spread.mp3"));
    EXPECT_TRUE(g.p.saw("effect", "particle 1.mp3"));
}

TEST(Cake, TheFiveFlagsTogetherEndTheLevelInTheNextFrame)
{
    Cake g;
    g.level->cakeColoured = 1;
    g.level->creamStage = 2;
    g.level->creamDoneTwice = 1;
    g.level->fruitAdded = 1;
    // Four of the five conditions hold here, and several frames pass without the ending sound.
    g.p.wait(0.1);
    EXPECT_FALSE(g.p.saw("effect", "particle 2.mp3"));
    g.level->topperAdded = 1;
    g.p.wait(0.05);
    // The wait spans about three frames at 60 a second, yet the sound plays once; creamStage has
    // moved on from 2 to 3.
    EXPECT_EQ(g.p.count("effect", "particle 2.mp3"), 1);
    EXPECT_EQ(g.level->creamStage, 3);
}

TEST(Cake, CreamMustCoverTheBandTwiceAfterAColourIsPicked)
{
    Cake g;
    g.category(3);
    g.item(2); // a cream colour
    g.p.wait(1.1);
    EXPECT_EQ(g.level->creamStage, 1);
    EXPECT_EQ(g.level->creamColour, 2);
    test::cake::pipeOneLap(g.p);
    // Picking the colour gave stage 1 and the first lap gives stage 2. The second lap leaves the
    // stage at 2 and sets creamDoneTwice instead.
    EXPECT_EQ(g.level->creamStage, 2);
    EXPECT_EQ(g.level->creamDoneTwice, 0) << "one coverage never does both";
    EXPECT_TRUE(g.p.saw("effect", "Flower toppings.mp3"));

    // Categories are 124.5 apart, so the fourth is at 560 - 124.5 = 435.5.
    tapLayer(g.p, kCategoryX, 435.5f); // the fourth category, below the window: it still answers
    g.p.wait(0.1);
    ASSERT_EQ(g.level->tray.openCategory, 104);
    EXPECT_EQ(g.level->tray.item(4, 1)->file(), "Ph5_4_thumb_2_1.png") << "the pattern row in the cream colour";
    g.item(3);
    g.p.wait(1.1);
    test::cake::pipeOneLap(g.p);
    EXPECT_EQ(g.level->creamStage, 2);
    EXPECT_EQ(g.level->creamDoneTwice, 1);
}

TEST(Cake, TheArrowsTakeTapsOverHiddenCategoriesAndPagingBackLeavesTheColumnLower)
{
    Cake g;
    float start = g.level->tray.mainMenu->getPositionY();
    // This point is 14 below the arrow's centre and 19.5 above the fourth category's. If the
    // category took the tap, openCategory would become 104; staying at 101 shows that the arrow
    // has priority.
    tapLayer(g.p, 53, 455); // the lower arrow, over the hidden fourth category
    g.p.wait(0.1);
    EXPECT_EQ(g.level->tray.openCategory, 101);
    EXPECT_EQ(g.level->tray.sideNextArrow->getOpacity(), 150);
    int clicks = g.p.count("effect", "Other button.mp3");
    tapLayer(g.p, 53, 455); // inactive now: nothing, no click
    EXPECT_EQ(g.p.count("effect", "Other button.mp3"), clicks);
    tapLayer(g.p, 53, 860);
    g.p.wait(0.1);
    EXPECT_EQ(g.p.count("effect", "Other button.mp3"), clicks + 1);
    // Paging down lifts the column by 370 (the fourth category goes from 435.5 to 805.5) and
    // paging up lowers it by 380, hence 10 lower after a round trip. Taps on the first page after
    // that must allow for it, as addFruit does.
    EXPECT_FLOAT_EQ(g.level->tray.mainMenu->getPositionY(), start - 10);
}
