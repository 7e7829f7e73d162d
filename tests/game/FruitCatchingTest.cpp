/*
 * Plays level 2 by simulated touches and judges it by the sprites on screen and the log of sounds
 * and animations. Each test builds its own Arcade, enters the level and moves its clock on by
 * hand: waitUntil names a moment, wait adds to the present one. The catching itself is left to
 * play(), which steers until a condition holds. The log keeps growing, so tests clear it before an
 * act whose sounds they count.
 */
#include <gtest/gtest.h>

#include "FruitCatchingPlay.h"

using test::Arcade;
using test::kBack, test::kMenu, test::kReplay, test::label, test::popupShown;
using test::Seen;
using namespace test::fruit;

namespace {
constexpr float kHome[2] = {49, 935};

// Caught fruit are told from falling ones by width, at most 80, and by lying below y 420. A bomb
// in the basket is not counted, so the result can be 0 while one lies there.
int fruitInBasket(Arcade& a)
{
    int n = 0;
    for (auto& s : a.seen("Ph2_fruit_"))
        if (!falling(s) && !isBomb(s) && s.y < 420)
            ++n;
    return n;
}

// With wantBomb set, play() steers under bombs and skips its avoidance. The ASSERT ends only this
// helper, so a caller runs on after a failure here.
void failByBomb(Arcade& a)
{
    ASSERT_TRUE(play(a, true, [&] { return a.saw("effect", "bomb blast.mp3"); }));
    a.up(kGrab[0], kGrab[1]);
}

} // namespace

TEST(FruitCatching, StoryThenSpokenCountdownThenFruitFromAboveEverySecond)
{
    Arcade a;
    a.enter(2);
    a.waitUntil(0.2);
    EXPECT_EQ(a.scene(), "Phase2_fruitsColllection");
    // The checks at 6.9 and 7.05 close in on the moment the countdown voice starts; those at 12.3
    // and 12.5 do the same for the first fruit.
    a.waitUntil(6.9);
    EXPECT_TRUE(a.saw("effect", "he needs to collect fruits and vegetables for the competition.mp3"));
    EXPECT_TRUE(a.saw("effect", "TIME TO COLLECT VEGETABLES AND FRUITS .mp3"));
    EXPECT_FALSE(a.saw("effect", "321 go.mp3"));
    a.waitUntil(7.05);
    EXPECT_EQ(a.count("effect", "321 go.mp3"), 1);
    ASSERT_TRUE(label(a, "3"));
    EXPECT_EQ(label(a, "3")->opacity, 255);
    a.waitUntil(10.35);
    EXPECT_TRUE(label(a, "GO"));
    a.waitUntil(12.3);
    EXPECT_TRUE(a.seen("Ph2_fruit_").empty()) << "nothing falls before the first second of play";
    a.waitUntil(12.5);
    auto items = a.seen("Ph2_fruit_");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_GT(items[0].y, 1024) << "it starts above the screen";
    EXPECT_EQ(countShown(a), "0");
    EXPECT_TRUE(label(a, "20"));
    a.waitUntil(20.45);
    EXPECT_EQ(a.count("effect", "321 go.mp3"), 1);
    EXPECT_EQ(a.missingAssets(), 0);
}

TEST(FruitCatching, TwentyFruitPileUpInTheBasketAndWin)
{
    Arcade a;
    a.enter(2);
    a.waitUntil(11);
    winByCatching(a);
    EXPECT_EQ(fruitInBasket(a), 20);
    EXPECT_EQ(a.count("effect", "1. FRUIT COLLECT.mp3"), 20);
    EXPECT_EQ(a.count("effect", "fruit pick to basket.mp3"), 20);
    EXPECT_FALSE(popupShown(a)) << "the board waits 3 s";
    // Two rounds of the 0.05 s catch test, enough for the leftover items to go.
    a.wait(0.1);
    for (auto& s : a.seen("Ph2_fruit_"))
        EXPECT_FALSE(falling(s)) << "every other falling item is gone at its next test";
    // Now 3.1 s after the win, just past the board's 3 s delay.
    a.wait(3.0);
    EXPECT_TRUE(popupShown(a));
    EXPECT_EQ(a.count("effect", "WELL DONE .mp3"), 1);
    EXPECT_EQ(a.count("effect", "particle 2.mp3"), 1);
    // From here the log holds only the refused drag and the replay, so the countdown count of 1
    // below is the replay's own.
    a.events.clear();
    float chef = a.first("Tobi_Pan.json")->x;
    a.down(chef, kGrab[1]);
    a.move(chef - 100, kGrab[1]);
    a.up(chef - 100, kGrab[1]);
    EXPECT_FLOAT_EQ(a.first("Tobi_Pan.json")->x, chef);
    EXPECT_EQ(a.count("animation", "Remove_Basket_Left_Walk_up") + a.count("animation", "Remove_Basket_Arround_Left"),
              0)
        << "after the goal Tobi cannot be dragged";

    // Replay: an empty basket, the count back at 0, one more spoken countdown, and a second win.
    a.tap(kReplay[0], kReplay[1]);
    EXPECT_EQ(countShown(a), "0");
    EXPECT_EQ(fruitInBasket(a), 0);
    float widest = 0;
    // The width is sampled for 30 frames, half a second, and the largest kept, since a single
    // frame could catch the pulse at its small end.
    for (int i = 0; i < 30; ++i, a.wait(1.0 / 60))
        for (auto& arrow : a.seen("Back.png"))
            widest = std::max(widest, arrow.width);
    EXPECT_GT(widest, 88) << "the next arrow goes on pulsing";
    a.wait(6.5);
    EXPECT_EQ(a.count("effect", "321 go.mp3"), 1);
    EXPECT_FALSE(popupShown(a));
    a.events.clear();
    winByCatching(a);
    a.wait(3.1);
    EXPECT_TRUE(popupShown(a));
    EXPECT_EQ(a.count("effect", "WELL DONE .mp3"), 1);
    EXPECT_EQ(a.missingAssets(), 0);
}

TEST(FruitCatching, ABombEmptiesTheBasketKnocksTobiOverAndFails)
{
    Arcade a;
    a.enter(2);
    a.waitUntil(11);
    // Two fruit are caught first, so that the bomb has something to empty.
    ASSERT_TRUE(play(a, false, [&] { return countShown(a) == "2"; }));
    a.events.clear();
    failByBomb(a);
    EXPECT_EQ(fruitInBasket(a), 0) << "the fruit caught so far are gone; only the bomb lies there";
    EXPECT_EQ(a.count("animation", "Remove_Basket_Bomb_Step_2"), 1);
    EXPECT_EQ(a.count("animation", "Remove_Basket_Bomb_Step_3"), 1);
    EXPECT_TRUE(a.saw("effect", "5. BOMB COLLECT .mp3"));

    // Grabbed after the bomb, he stays put.
    float chef = a.first("Tobi_Pan.json")->x;
    a.down(chef, kGrab[1]);
    a.move(chef - 200, kGrab[1]);
    a.up(chef - 200, kGrab[1]);
    EXPECT_FLOAT_EQ(a.first("Tobi_Pan.json")->x, chef);

    // The board is absent at 2.05 s and present at 3.05 s, which brackets its delay after the
    // bomb.
    a.wait(2.05);
    EXPECT_TRUE(a.saw("effect", "6 . WHEN GET UP.mp3"));
    EXPECT_FALSE(popupShown(a));
    a.wait(1.0);
    EXPECT_TRUE(popupShown(a));
    EXPECT_TRUE(label(a, "Level Failed"));
    EXPECT_EQ(a.count("effect", "AW LEVEL FAILED .mp3"), 1);
    a.tap(kBack[0], kBack[1]);
    EXPECT_EQ(a.scene(), "Phase2_fruitsColllection") << "the arrows rest while the board is up";

    a.tap(kReplay[0], kReplay[1]);
    a.wait(6.5);
    EXPECT_EQ(a.count("effect", "321 go.mp3"), 1);
    winByCatching(a);
}

// However fast a second Replay tap follows the first while the board shrinks away, there is
// one spoken countdown, and play starts after it.
TEST(FruitCatching, ASecondReplayTapStillGivesOneCountdownAndPlay)
{
    for (double gap : {0.05, 0.5, 0.9, 0.95, 0.99}) {
        SCOPED_TRACE(gap);
        Arcade a;
        a.enter(2);
        a.waitUntil(11);
        failByBomb(a);
        a.wait(3.6);
        ASSERT_TRUE(popupShown(a));
        a.events.clear();
        a.tap(kReplay[0], kReplay[1]);
        a.wait(gap);
        a.tap(kReplay[0], kReplay[1]);
        EXPECT_EQ(a.count("effect", "Other button.mp3"), 2) << "the second tap is taken";
        // The gap is taken off so that each round checks 5.4 s of waiting after the first tap:
        // with a gap of 0.9, 0.9 + 4.5.
        a.wait(1.0 + 4.4 - gap);
        EXPECT_EQ(a.count("effect", "321 go.mp3"), 1);
        a.wait(1.1);
        bool fruit = false;
        for (auto& s : a.seen("Ph2_fruit_"))
            fruit = fruit || falling(s);
        EXPECT_TRUE(fruit) << "play has started";
    }
}

TEST(FruitCatching, DraggingWalksTurnsAndNeverStopsAtTheEdge)
{
    Arcade a;
    a.enter(2);
    a.waitUntil(6);
    a.down(kGrab[0], kGrab[1]);
    // Thirty steps of 4 take the finger from 385 to 265 in half a second, so only one walk or turn
    // fits. Either animation may be the one chosen, hence the sum.
    for (int i = 1; i <= 30; ++i) {
        a.move(kGrab[0] - 4 * i, kGrab[1]);
        a.wait(1.0 / 60);
    }
    int walks = a.count("animation", "Remove_Basket_Left_Walk_up") + a.count("animation", "Remove_Basket_Arround_Left");
    EXPECT_EQ(walks, 1) << "one walk or turn a second";
    EXPECT_EQ(a.count("effect", "3. BREAK LEFT .mp3"), 1);
    a.move(-400, kGrab[1]);
    EXPECT_LT(a.first("Tobi_Pan.json")->x, 0) << "nothing holds him on the screen";
    a.up(-400, kGrab[1]);
    EXPECT_TRUE(a.saw("animation", "Remove_Basket_idle"));
}

TEST(FruitCatching, EveryWayOutSilencesTheCountdownVoice)
{
    struct Way {
        const char* name;
        float x, y;
        const char* leadsTo;
    };
    for (Way way : {Way{"home", kHome[0], kHome[1], "LevelScreen"},
                    Way{"back", kBack[0], kBack[1], "Phase1_chefCleaning"}, Way{"next", 704, 950, "phase3"}}) {
        SCOPED_TRACE(way.name);
        Arcade a;
        a.enter(2);
        // The voice has begun by 7.05, so each exit is taken after its start and the stop event
        // can be checked.
        a.waitUntil(7.5);
        ASSERT_TRUE(a.saw("effect", "321 go.mp3"));
        a.tap(way.x, way.y);
        EXPECT_TRUE(a.saw("stop", "321 go.mp3"));
        EXPECT_TRUE(a.waitFor(way.leadsTo, 3));
    }
    // The fourth way out is the result board's Menu, which needs a lost game and 3.6 s for the
    // board to appear.
    Arcade a;
    a.enter(2);
    a.waitUntil(11);
    failByBomb(a);
    a.wait(3.6);
    a.tap(kMenu[0], kMenu[1]);
    EXPECT_TRUE(a.waitFor("LevelScreen", 3));
}
