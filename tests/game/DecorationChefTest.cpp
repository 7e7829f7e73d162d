/*
 * Plays the cake level and the pizza level on the game's own clock and checks how their chefs
 * answer touches and idle time. A visit opens a level and lets it settle; the tests then tap an
 * empty spot or call the chef directly, and read the global busy flag, the skeleton's tracks and
 * the logged sounds and animations. The two chefs differ on purpose, so two tests run the same
 * touch on both.
 */
#include <gtest/gtest.h>

#include "Decoration.h"
#include "decoration/Phase5_cakeDecoration.h"
#include "decoration/Phase9_PizzaMaker.h"
#include "services/Globals.h"

using test::Player;
using test::tapLayer;

namespace {
// The scene owns `level`; this is a borrowed pointer. Visits share one Director, so finish with a
// level before opening the next.
template <class Level> struct Visit {
    Player p;
    Level* level = nullptr;
    explicit Visit(plum::Place place)
    {
        level = test::openLevel<Level>(p, place);
        // Later waits build on these 8 s: 23 more make 31, past the 30 s that bring the long idle.
        p.wait(8);
    }
};

// Counts tracks 0 to 16 that hold an animation; 16 belongs to the idle chain.
int tracksPlaying(const engine::SkeletonNode& chef)
{
    int n = 0;
    for (int t = 0; t <= 16; ++t)
        if (chef.getState().current(t))
            ++n;
    return n;
}
} // namespace

TEST(DecorationChef, ATapOnEmptySpaceMakesTheCakeChefHappyButNotThePizzaChef)
{
    Visit<plum::Phase5_cakeDecoration> cake(plum::Place::Level5);
    tapLayer(cake.p, 700, 250);
    EXPECT_EQ(plum::isRunningAnimation, 1);
    cake.p.wait(6.1);
    EXPECT_EQ(plum::isRunningAnimation, 0) << "free again 6 s later";
    EXPECT_TRUE(cake.p.saw("effect", "2. BOY JUMP.mp3") || cake.p.saw("effect", "4. BOY CLAP.mp3"));

    Visit<plum::Phase9_PizzaMaker> pizza(plum::Place::Level7);
    tapLayer(pizza.p, 700, 250);
    EXPECT_EQ(plum::isRunningAnimation, 0);
}

TEST(DecorationChef, ClapAndDanceSoundAtTwoAndAHalfAndFiveSeconds)
{
    Visit<plum::Phase9_PizzaMaker> pizza(plum::Place::Level7);
    // Reactions draw their kind at random: offer until a clap comes.
    for (int i = 0; i < 12 && !pizza.p.saw("effect", "4. BOY CLAP.mp3"); ++i) {
        // Leaves only this round's sounds, so claps[0] is measured against its own start.
        pizza.p.events.clear();
        double start = pizza.p.game.time();
        // Called directly, because a tap on empty space gets no reaction from this chef.
        pizza.level->chef.chefReaction();
        pizza.p.wait(6.1);
        auto claps = pizza.p.named("effect", "4. BOY CLAP.mp3");
        if (claps.empty())
            continue;
        EXPECT_NEAR(claps[0].t - start, 2.5, 0.05);
        auto dance = pizza.p.named("effect", "3. BOY DANCE.mp3");
        ASSERT_EQ(dance.size(), 1u);
        EXPECT_NEAR(dance[0].t - start, 5.0, 0.05);
    }
    // Fails if twelve rounds brought no clap, when the timing checks above never ran.
    EXPECT_TRUE(pizza.p.saw("effect", "4. BOY CLAP.mp3"));
}

TEST(DecorationChef, ATouchDuringTheLongIdleStopsTheCakeChefButNotThePizzaChef)
{
    Visit<plum::Phase5_cakeDecoration> cake(plum::Place::Level5);
    cake.p.wait(23); // 30 s after the start, with no touch on the scene
    ASSERT_EQ(cake.level->chef.isLongIdle, 1);
    tapLayer(cake.p, 700, 250);
    EXPECT_EQ(cake.level->chef.isLongIdle, 0);
    EXPECT_LE(tracksPlaying(*cake.level->chef.chefSkeleton), 5) << "only a reaction's tracks";

    Visit<plum::Phase9_PizzaMaker> pizza(plum::Place::Level7);
    pizza.p.wait(23);
    ASSERT_EQ(pizza.level->chef.isLongIdle, 1);
    // Here the touch ends the long idle's flag but leaves its tracks playing, so the count must
    // stay the same.
    int before = tracksPlaying(*pizza.level->chef.chefSkeleton);
    tapLayer(pizza.p, 700, 250);
    EXPECT_EQ(pizza.level->chef.isLongIdle, 0);
    EXPECT_EQ(tracksPlaying(*pizza.level->chef.chefSkeleton), before);
}

// A touch end while the chef is busy starts the idle chain again 0.45 s later, also when the
// intro's talk has stopped the chain, without waiting for the intro's end.
TEST(DecorationChef, ATouchEndWhileTheCakeChefIsBusyStartsTheIdleChainAgain)
{
    Visit<plum::Phase5_cakeDecoration> cake(plum::Place::Level5);
    auto& chef = cake.level->chef;
    tapLayer(cake.p, 700, 250);
    ASSERT_EQ(plum::isRunningAnimation, 1);
    // Gives up after 180 frames, 3 s.
    for (int i = 0; i < 180 && chef.idleChainRunning(); ++i)
        cake.p.wait(1.0 / 60); // until the intro's talk stops the chain
    ASSERT_FALSE(chef.idleChainRunning());
    cake.p.events.clear();
    double end = cake.p.game.time();
    tapLayer(cake.p, 700, 250);
    EXPECT_EQ(plum::isRunningAnimation, 1) << "still busy: no second reaction";
    cake.p.wait(0.6);
    std::vector<double> chainRuns; // only the idle chain reaches track 16
    for (const auto& e : cake.p.named("animation", "idle"))
        if (e.track == 16)
            chainRuns.push_back(e.t - end);
    ASSERT_FALSE(chainRuns.empty());
    // Within one and a half frames, so 0.425 to 0.475 s.
    EXPECT_NEAR(chainRuns[0], 0.45, 1.5 / 60);
}
