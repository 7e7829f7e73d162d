/*
 * Plays the vegetable slicing level with simulated touches and judges it by the sounds and log
 * lines recorded and by the pictures and labels in the scene. Each test builds its own Arcade, and
 * its waits add up, so changing one wait shifts the moment of the checks after it. The tutorial
 * tomato has to be sliced before anything else, because the countdown and the waves start only
 * after that cut.
 */
#include <gtest/gtest.h>

#include "VegetableSlicingPlay.h"

using test::Arcade;
using test::kBack, test::kMenu, test::kReplay, test::label, test::popupShown;
using test::Seen;
using namespace test::slicing;

namespace {
// Keeps the order in which the scene reports the hearts, which the first test shows to run from
// left (x 45) to right (x 195). Callers index the result by position.
std::vector<int> heartOpacities(Arcade& a)
{
    std::vector<int> out;
    for (auto& s : a.seen("Ph4_heart-image.png"))
        out.push_back(s.opacity);
    return out;
}

// Returns 7.0 s after the tutorial slice: the countdown has begun, and the first test looks for
// the first wave at 7.9 s.
void startPlay(Arcade& a)
{
    a.enter(4);
    a.waitUntil(7.2);
    sliceTutorial(a);
    a.wait(7.0);
}
} // namespace

TEST(VegetableSlicing, TheTutorialTomatoWaitsForASwipeThenTheCountdownStarts)
{
    Arcade a;
    a.enter(4);
    a.waitUntil(0.2);
    EXPECT_EQ(a.scene(), "Phase4_fruitCuttiing");
    auto hearts = a.seen("Ph4_heart-image.png");
    ASSERT_EQ(hearts.size(), 3u);
    EXPECT_FLOAT_EQ(hearts[0].x, 45);
    EXPECT_FLOAT_EQ(hearts[2].x, 195);
    EXPECT_FLOAT_EQ(hearts[1].y, 1024);
    EXPECT_TRUE(label(a, "25"));

    a.waitUntil(7.2);
    a.tap(384, 512);
    a.down(384, 512);
    // The finger travels 6 across and 4 up, about 7.2 in all.
    a.move(390, 516); // under 10 from where it went down
    a.up(390, 516);
    a.wait(20);
    EXPECT_FALSE(a.saw("effect", "Cutting.mp3")) << "a tap or a short touch never slices";
    EXPECT_FALSE(a.saw("effect", "321 go.mp3")) << "nothing starts on its own";

    sliceTutorial(a);
    EXPECT_EQ(a.count("effect", "Cutting.mp3"), 1);
    EXPECT_EQ(a.seen("Ph4_veg_4_part_").size(), 2u);
    EXPECT_FALSE(a.first("Ph4_veg_4_main.png"));
    EXPECT_FALSE(a.first("Ph1_hand.png")->visible);
    // The two waits bracket the countdown: still silent 1.8 s after the slice, begun by 2.1 s.
    a.wait(1.8);
    EXPECT_FALSE(a.saw("effect", "321 go.mp3"));
    a.wait(0.3);
    EXPECT_EQ(a.count("effect", "321 go.mp3"), 1);
    EXPECT_TRUE(label(a, "3"));
    auto halves = a.seen("Ph4_veg_4_part_");
    ASSERT_EQ(halves.size(), 2u) << "the halves stay in the scene";
    EXPECT_LT(halves[0].x, halves[1].x);
    EXPECT_TRUE(halves[0].y < 0 && !halves[0].visible && !halves[1].visible)
        << "once below the screen they are no longer drawn";
    a.wait(5.8); // 7.9 s after the slice: the first wave
    EXPECT_EQ(a.seen("Ph4_veg_").size(), 3u) << "the halves and one item";
    EXPECT_EQ(a.missingAssets(), 0);
}

// A plain touch writes all six of its debug lines, and the tutorial slice all nine of its own.
TEST(VegetableSlicing, TouchesAndTheTutorialSliceWriteEveryDebugLine)
{
    Arcade a;
    a.enter(4);
    a.waitUntil(7.2);
    // Emptied so that lines logged while the level was opening can't satisfy the check.
    a.events.clear();
    a.tap(384, 700);
    EXPECT_EQ(test::missingFromLog(a, {"began 1", "began 2", "began 3", "began 4", "began 5", "began 6"}), "");
    a.events.clear();
    sliceTutorial(a);
    EXPECT_EQ(test::missingFromLog(
                  a, {"step 1", "step 2", "step 3", "step 4", "step 5", "step 6", "step 7", "step 8", "step 9"}),
              "");
}

TEST(VegetableSlicing, WavesGrowAsTheItemsCount)
{
    Arcade a;
    startPlay(a);
    // The stop condition never holds, so the run is ended by the last argument, 19.5 + 1.2 = 20.7.
    // Its 13 steps of 1.5 match the 13 gaps between the 14 counters expected below.
    slice(
        a, false, [] { return false; }, 1.5 * 13 + 1.2);
    std::vector<int> counters;
    // The prefix is 12 characters long, so substr(12) leaves just the number: "Counter === 15"
    // gives 15.
    for (auto& e : a.events)
        if (e.kind == "log" && e.name.rfind("Counter === ", 0) == 0)
            counters.push_back(std::stoi(e.name.substr(12)));
    // One item a wave, a decoy at 5 and 15, two after 8, three or four at 20.
    std::vector<int> fresh{0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 13, 15, 18, 20};
    ASSERT_EQ(counters.size(), fresh.size());
    EXPECT_EQ(counters, fresh);
}

TEST(VegetableSlicing, ThreeVegetablesFallingBackWholeFailTheLevel)
{
    Arcade a;
    startPlay(a);
    for (int lost = 1; lost <= 3; ++lost) {
        // Steps one frame at a time, for 20 s at most, to stop on the very frame that the heart
        // sound is heard; the waits below are measured from there.
        for (int i = 0; i < 60 * 20 && a.count("effect", "heart.mp3") < lost; ++i)
            a.wait(1.0 / 60);
        a.wait(0.45);
        auto opacities = heartOpacities(a);
        // The index runs 2, 1, 0 as lost runs 1, 2, 3. On the third loss heart 0 is itself the one
        // that goes, hence the condition on the next check.
        EXPECT_EQ(opacities[3 - lost], 0) << "the rightmost heart still shown goes";
        if (lost < 3) {
            EXPECT_EQ(opacities[0], 255);
        }
    }
    // At 0.45 s after the last heart sound the board is still absent; it must be up by 1.05 s.
    EXPECT_FALSE(popupShown(a));
    a.wait(0.6);
    EXPECT_TRUE(popupShown(a));
    EXPECT_TRUE(label(a, "Level Failed"));
    EXPECT_EQ(a.count("effect", "AW LEVEL FAILED .mp3"), 1);
    a.tap(kBack[0], kBack[1]);
    EXPECT_EQ(a.scene(), "Phase4_fruitCuttiing") << "the arrows rest while the board is up";
}

TEST(VegetableSlicing, ASlicedBombShakesTheKitchenAndFailsWithTheHeartsLeft)
{
    Arcade a;
    startPlay(a);
    // Passing true lets the slicing go for bombs; the runs meant to win pass false. The result
    // tells whether the condition was met.
    ASSERT_TRUE(slice(a, true, [&] { return a.saw("effect", "AW THAT'S A BOMB .mp3"); }));
    // Measured from the bomb's voice: swollen at 0.25 s, back to the width of 768 at 1.6 s with no
    // board yet, and the board up by 2.1 s.
    a.wait(0.25);
    EXPECT_GT(a.first("Ph4_BG_i-pad.png")->width, 790) << "the whole scene swells and shakes";
    a.wait(1.35);
    EXPECT_FLOAT_EQ(a.first("Ph4_BG_i-pad.png")->width, 768);
    EXPECT_FALSE(popupShown(a));
    a.wait(0.5);
    EXPECT_TRUE(popupShown(a));
    EXPECT_EQ(a.count("effect", "AW LEVEL FAILED .mp3"), 1);
    // A bomb ends the level directly, without taking hearts one by one.
    EXPECT_EQ(a.count("effect", "heart.mp3"), 0);
    for (int o : heartOpacities(a))
        EXPECT_EQ(o, 255);

    // Replay: the hearts and the count come back, the frozen bomb stays, no tutorial again.
    a.events.clear();
    a.tap(kReplay[0], kReplay[1]);
    // Tapped with no wait after Replay, so it lands before the board has had time to go.
    a.tap(kMenu[0], kMenu[1]);
    EXPECT_EQ(a.scene(), "Phase4_fruitCuttiing") << "Menu is disarmed by the Replay tap";
    EXPECT_EQ(countShown(a), "0");
    // With no tomato to slice, the countdown comes within 0.55 s of the tap. The events were
    // cleared above, so the count of 1 is the replay's own.
    a.wait(0.55);
    EXPECT_EQ(a.count("effect", "321 go.mp3"), 1);
    EXPECT_TRUE(a.first("Ph4_veg_7_main.png"));
    EXPECT_FALSE(a.first("Ph1_hand.png")->visible);
    a.wait(5.5);
    ASSERT_TRUE(slice(a, false, [&] { return countShown(a) == "25"; }));
    a.wait(3.1);
    EXPECT_TRUE(popupShown(a));
    EXPECT_TRUE(label(a, "Level Completed!!"));
    EXPECT_EQ(a.count("effect", "LEVEL COMPLETED  .mp3"), 1);
    EXPECT_EQ(a.missingAssets(), 0);
}

TEST(VegetableSlicing, TwentyFiveCutsWinAndAFailureAfterReplayIsAtTheWinsSize)
{
    Arcade a;
    a.enter(4);
    a.waitUntil(7.2);
    ASSERT_TRUE(winBySlicing(a));
    // Twenty-five cuts at two halves each leave 50 pictures, so the bound of 40 would fail if
    // halves were removed along the way.
    EXPECT_GT(a.seen("Ph4_veg_").size(), 40u) << "the halves stay";
    a.wait(3.6);
    EXPECT_TRUE(popupShown(a));
    EXPECT_EQ(a.count("effect", "particle 2.mp3"), 1);
    auto won = label(a, "Level Completed!!");
    ASSERT_TRUE(won);

    a.tap(kReplay[0], kReplay[1]);
    a.wait(1.1);
    EXPECT_FALSE(popupShown(a));
    for (int o : heartOpacities(a))
        EXPECT_EQ(o, 255);
    // Stops at the result board itself, whichever way the level is lost.
    ASSERT_TRUE(slice(a, true, [&] { return popupShown(a); }));
    a.wait(0.6);
    auto failed = label(a, "Level Failed");
    ASSERT_TRUE(failed);
    EXPECT_FLOAT_EQ(failed->height, won->height) << "drawn at the win's size, 70, not at 90";
    a.tap(kMenu[0], kMenu[1]);
    EXPECT_TRUE(a.waitFor("LevelScreen", 3));
}

TEST(VegetableSlicing, EveryWayOutSilencesTheCountdownVoice)
{
    struct Way {
        const char* name;
        float x, y;
        const char* leadsTo;
    };
    for (Way way : {Way{"home, 60 lower here", 49, 875, "LevelScreen"}, Way{"back", 150, 950, "phase3"},
                    Way{"next", 704, 950, "Phase5_cakeDecoration"}}) {
        SCOPED_TRACE(way.name);
        Arcade a;
        a.enter(4);
        a.waitUntil(7.2);
        sliceTutorial(a);
        // Past the 2.1 s by which the countdown has begun. The assertion below makes sure that
        // there is a voice to stop before the tap.
        a.wait(2.2);
        ASSERT_TRUE(a.saw("effect", "321 go.mp3"));
        a.tap(way.x, way.y);
        EXPECT_TRUE(a.saw("stop", "321 go.mp3"));
        EXPECT_TRUE(a.waitFor(way.leadsTo, 3));
    }
}
