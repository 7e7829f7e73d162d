// The way each tool goes home when it is let go or its task is done: where it flies, how
// long it takes, at what scale, and what becomes of it and its icon at the end.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "CakePlay.h"
#include "ChefCleaningPlay.h"
#include "KitchenPlay.h"
#include "OvenPlay.h"
#include "decoration/Phase5_cakeDecoration.h"
#include "services/Globals.h"

using engine::Node;
using engine::Vec2;
using test::Player;

namespace {

constexpr Vec2 kAway{600, 150}; // a finger over none of the targets

enum class After { Parked, Hidden, Stays };

// A straight flight from where the tool is now to `to` in `frames` frames, read halfway and
// on its last frame before the end, then what becomes of it. A `scale` of 0 is not read: an
// icon that is dragged itself may be in the middle of its attention pulse.
void expectFlight(Player& p, const Node* tool, Vec2 to, int frames, After after, float scale, const std::string& what)
{
    const Vec2 from = tool->getPosition();
    int at = 0;
    for (int k : {frames / 2, frames - 1}) {
        p.wait((k - at) / 60.0);
        at = k;
        Vec2 off = tool->getPosition() - (from + (to - from) * (static_cast<float>(k) / frames));
        EXPECT_NEAR(off.x, 0, 0.01f) << what << ", frame " << k;
        EXPECT_NEAR(off.y, 0, 0.01f) << what << ", frame " << k;
        if (scale > 0) {
            EXPECT_NEAR(tool->getScaleX(), scale, 1e-4) << what << ", frame " << k;
        }
        EXPECT_TRUE(tool->isVisible()) << what << ", frame " << k;
    }
    p.wait(2 / 60.0);
    switch (after) {
    case After::Parked:
        EXPECT_EQ(tool->getPosition(), plum::parkedPosition) << what << " parks";
        break;
    case After::Hidden:
        EXPECT_EQ(tool->getPosition(), to) << what;
        EXPECT_FALSE(tool->isVisible()) << what << " hides on its icon";
        break;
    case After::Stays:
        EXPECT_EQ(tool->getPosition(), to) << what;
        EXPECT_TRUE(tool->isVisible()) << what;
        break;
    }
}

// Kitchen and oven: the icon shows again 0.2 s after the tool set off and wiggles, 10 degrees
// in 0.1 s and back in 0.1 s. `since` frames have gone by since the tool set off.
void expectWiggle(Player& p, const Node* icon, int since, const std::string& what)
{
    p.wait((18 - since) / 60.0);
    EXPECT_TRUE(icon->isVisible()) << what;
    EXPECT_NEAR(icon->getRotation(), 10, 0.01f) << what << " at the top of its wiggle";
    p.wait(6 / 60.0);
    EXPECT_NEAR(icon->getRotation(), 0, 0.01f) << what << " back upright";
}

// Moves along `path` a frame apart until `done` holds; false when it never did.
bool moveUntil(Player& p, const std::vector<Vec2>& path, const std::function<bool()>& done)
{
    for (Vec2 at : path) {
        p.game.move(at.x, at.y);
        if (done())
            return true;
        p.wait(1 / 60.0);
    }
    return false;
}

struct Release {
    const char* tool;
    Vec2 icon;           // where the finger picks it
    const Node* inHand;  // what flies home
    const Node* shelved; // the icon that shows again (kitchen and oven), or nullptr
    Vec2 home;
    float scale;
};

// Each tool picked, carried off and let go away from its targets.
void expectReleases(Player& p, const std::vector<Release>& cases, int frames, After after)
{
    for (const Release& c : cases) {
        p.game.down(c.icon.x, c.icon.y);
        p.wait(1 / 60.0);
        p.game.move(kAway.x, kAway.y);
        p.wait(1 / 60.0);
        p.game.up(kAway.x, kAway.y);
        p.collect();
        const bool own = c.inHand == c.shelved; // the wire: the icon itself is dragged
        expectFlight(p, c.inHand, c.home, frames, own ? After::Stays : after, c.scale, c.tool);
        if (c.shelved)
            expectWiggle(p, c.shelved, frames + 1, c.tool);
        p.wait(1.0); // its cooldown
    }
}

} // namespace

// Level 1: a tool let go flies to its icon in 0.25 s and parks; the needle, its own icon,
// flies back to its place and stays.
TEST(ToolsGoHome, TheChefsToolsFlyToTheirIconsAndPark)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 1, "Phase1_chefCleaning"));
    using namespace test::chef;
    auto& s = level();
    expectReleases(p,
                   {
                       {"napkin", kNapkin, s.napkinInHand, nullptr, kNapkin, 1.15f},
                       {"spray", kSpray, s.sprayInHand, nullptr, kSpray, 1},
                       {"spoon", kSpoon, s.spoonInHand, nullptr, kSpoon, 1},
                   },
                   15, After::Parked);
    p.game.down(kNeedle.x, kNeedle.y);
    p.wait(1 / 60.0);
    p.game.move(kAway.x, kAway.y);
    p.wait(1 / 60.0);
    p.game.up(kAway.x, kAway.y);
    expectFlight(p, s.icons[2], kNeedle, 15, After::Stays, 0, "needle");
}

// A task finished under the finger sends its tool home at once, from where it is.
TEST(ToolsGoHome, TheChefsFinishedToolsFlyHomeAtOnce)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 1, "Phase1_chefCleaning"));
    using namespace test::chef;
    auto& s = level();
    test::drag(p, kNapkin, test::rub(napkinFinger(0), 130));
    p.wait(0.4);
    p.game.down(kNapkin.x, kNapkin.y);
    ASSERT_TRUE(moveUntil(p, test::rub(napkinFinger(1), 130), [&] { return s.taskDone[1]; }));
    expectFlight(p, s.napkinInHand, kNapkin, 15, After::Parked, 1.15f, "napkin done");
    p.game.up(kAway.x, kAway.y);
    p.wait(0.4);
    test::drag(p, kSpray, test::rub(Vec2{333, 446} - Vec2{73, 175}, 52));
    p.wait(0.3);
    p.game.down(kSpray.x, kSpray.y);
    ASSERT_TRUE(moveUntil(p, test::rub(Vec2{295, 398} - Vec2{73, 175}, 52), [&] { return s.taskDone[3]; }));
    expectFlight(p, s.sprayInHand, kSpray, 15, After::Parked, 1, "spray done");
    p.game.up(kAway.x, kAway.y);
    p.wait(0.4);
}

// The spoon's last dump leaves it over the dish for a second before it flies home.
TEST(ToolsGoHome, TheChefsSpoonWaitsASecondOverTheDish)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 1, "Phase1_chefCleaning"));
    using namespace test::chef;
    auto& s = level();
    const Vec2 dish{581 + 100, 231};
    int flights = 0;
    for (int i = 0; i < 3; ++i) {
        Vec2 finger = s.faceCreams[i]->getPosition() + Vec2{100, 0};
        p.game.down(kSpoon.x, kSpoon.y);
        bool done = false;
        for (Vec2 at : {finger, finger, dish, dish, dish}) {
            p.game.move(at.x, at.y);
            if ((done = s.taskDone[5]))
                break;
            p.wait(0.05);
        }
        if (done) {
            const Vec2 resting = s.spoonInHand->getPosition();
            p.wait(59 / 60.0);
            EXPECT_EQ(s.spoonInHand->getPosition(), resting) << "still over the dish";
            p.wait(1 / 60.0);
            expectFlight(p, s.spoonInHand, kSpoon, 15, After::Parked, 1, "spoon done");
            ++flights;
        }
        p.game.up(dish.x, dish.y);
        p.wait(1.0);
    }
    EXPECT_EQ(flights, 1) << "the last dump finishes the task";
}

// The chosen cap's copy flies from its thumbnail onto the head in 0.5 s, growing from nothing
// to its full size, and goes when it lands with the list open.
TEST(ToolsGoHome, TheChosenCapFliesOntoTheHeadGrowing)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 1, "Phase1_chefCleaning"));
    using namespace test::chef;
    auto& s = level();
    p.tap(kCap.x, kCap.y);
    p.wait(0.1);
    p.tap(710, 720); // the first cap
    const Node* cap = s.caps.flyingCap;
    const Vec2 from = cap->getPosition(), to{-10, 338}; // in the chef's space
    Vec2 thumb = s.caps.capThumbs[1]->getParent()->convertToWorldSpace(s.caps.capThumbs[1]->getPosition());
    Vec2 start = s.chefSkeleton->convertToNodeSpace(thumb);
    EXPECT_NEAR(from.x, start.x, 0.01f) << "it sets off from the thumbnail";
    EXPECT_NEAR(from.y, start.y, 0.01f);
    for (int k : {15, 29}) {
        p.wait((k == 15 ? 15 : 14) / 60.0);
        Vec2 off = cap->getPosition() - (from + (to - from) * (k / 30.0f));
        EXPECT_NEAR(off.x, 0, 0.01f) << "frame " << k;
        EXPECT_NEAR(off.y, 0, 0.01f) << "frame " << k;
        EXPECT_NEAR(cap->getScaleX(), k / 30.0f, 1e-4) << "frame " << k;
    }
    p.wait(2 / 60.0);
    EXPECT_EQ(cap->getScaleX(), 0) << "landed: the worn cap takes its place";
    EXPECT_EQ(s.caps.boneCaps[1]->getScaleX(), 1);
}

// Kitchen: a tool let go flies to its icon in 0.2 s and hides there, and the icon shows again
// with a wiggle; the wire icon flies back to its own place.
TEST(ToolsGoHome, TheKitchensToolsFlyToTheirIconsAndHide)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 3, "phase3"));
    using namespace test::kitchen;
    auto& k = level();
    expectReleases(p,
                   {
                       {"napkin", kNapkin, k.napkinInHand, k.icons[1], kNapkin, 1},
                       {"spray", kSpray, k.sprayInHand, k.icons[2], kSpray, 1},
                       {"floor cleaner", kMop, k.floorCleanerInHand, k.icons[3], kMop, 1},
                       {"wire", kWire, k.icons[4], k.icons[4], kWire, 0},
                   },
                   12, After::Hidden);
    p.game.down(kWire.x, kWire.y);
    p.game.move(kWireTargetFinger.x, kWireTargetFinger.y); // on its target: the pop-up opens
    ASSERT_TRUE(k.wire.isOpen());
    expectFlight(p, k.icons[4], kWire, 12, After::Stays, 0, "wire on its target");
    expectWiggle(p, k.icons[4], 13, "wire on its target");
    p.game.up(kWireTargetFinger.x, kWireTargetFinger.y);
}

TEST(ToolsGoHome, TheKitchensFinishedSprayFliesHomeAtOnce)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 3, "phase3"));
    using namespace test::kitchen;
    auto& k = level();
    for (Vec2 spot : {Vec2{207, 570}, Vec2{619, 488}}) {
        test::drag(p, kSpray, test::rub(spot - Vec2{60, 170}, 52));
        p.wait(0.9);
    }
    p.game.down(kSpray.x, kSpray.y);
    ASSERT_TRUE(moveUntil(p, test::rub(Vec2{337, 369} - Vec2{60, 170}, 52), [&] { return k.taskDone[2]; }));
    expectFlight(p, k.sprayInHand, kSpray, 12, After::Hidden, 1, "spray done");
    expectWiggle(p, k.icons[2], 13, "spray done");
    p.game.up(kAway.x, kAway.y);
}

// Oven: as the kitchen; the spray also flies home when the last spot is clean under it, the
// extinguisher when the fire goes out.
TEST(ToolsGoHome, TheOvensToolsFlyToTheirIconsAndHide)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 6, "phase7"));
    using namespace test::oven;
    auto& o = level();
    expectReleases(p,
                   {
                       {"spray", kSpray, o.sprayInHand, o.icons[1], kSpray, 1},
                       {"wire", kWire, o.icons[2], o.icons[2], kWire, 0},
                       {"extinguisher", kExtinguisher, o.extinguisherInHand, o.icons[5], kExtinguisher, 1},
                   },
                   12, After::Hidden);
    for (int spot = 0; spot < 3; ++spot) {
        test::drag(p, kSpray, test::rub(o.dirtSpots[spot]->getPosition() + Vec2{80, -148}, 52));
        p.wait(0.9);
    }
    p.game.down(kSpray.x, kSpray.y);
    ASSERT_TRUE(moveUntil(p, test::rub(Vec2{261, 215} + Vec2{80, -148}, 52), [&] { return o.taskDone[1]; }));
    expectFlight(p, o.sprayInHand, kSpray, 12, After::Hidden, 1, "the oven clean");
    expectWiggle(p, o.icons[1], 13, "the oven clean");
    p.game.up(kAway.x, kAway.y);
    p.wait(0.9);
    p.game.down(kExtinguisher.x, kExtinguisher.y);
    ASSERT_TRUE(moveUntil(p, test::rub(kOnFire, 200), [&] { return o.taskDone[5]; }));
    expectFlight(p, o.extinguisherInHand, kExtinguisher, 12, After::Hidden, 1, "the fire out");
    expectWiggle(p, o.icons[5], 13, "the fire out");
    p.game.up(kAway.x, kAway.y);
}

// Level 5: the brush let go flies back to its rest in 0.5 s; the cream bag jumps back to its
// own. Both breathe there, a second a breath, down to 0.8 and 0.9 of their size.
TEST(ToolsGoHome, TheCakesToolsGoBackToTheirRestsAndBreathe)
{
    Player p;
    auto* cake = test::openLevel<plum::Phase5_cakeDecoration>(p, plum::Place::Level5);
    ASSERT_NE(cake, nullptr);
    p.wait(8);
    using namespace test::cake;
    auto& painting = cake->painting;
    item(p, 1); // a brush flies in
    p.wait(1.1);
    press(p, {110, 380});
    p.wait(1 / 60.0);
    moveTo(p, {200, 200});
    p.wait(1 / 60.0);
    lift(p, {200, 200});
    expectFlight(p, painting.brushTool, {90, 400}, 30, After::Stays, 1, "brush");
    p.wait(29 / 60.0); // a second after the release: the bottom of the breath
    EXPECT_NEAR(painting.brushTool->getScaleX(), 0.8f, 1e-4);

    tapLayer(p, kCategoryX, kCategoryY[3]); // the creams
    p.wait(1.1);
    item(p, 2);
    p.wait(1.1);
    press(p, {290, 780});
    p.wait(1 / 60.0);
    moveTo(p, {200, 300});
    p.wait(1 / 60.0);
    lift(p, {200, 300});
    EXPECT_EQ(painting.creamTool->getPosition(), (Vec2{290, 780})) << "the cream bag is back at once";
    p.wait(0.5);
    EXPECT_NEAR(painting.creamTool->getScaleX(), 1, 1e-4) << "half a breath: its full size";
    p.wait(0.5);
    EXPECT_NEAR(painting.creamTool->getScaleX(), 0.9f, 1e-4) << "a whole breath: 0.9";
    pipeOneLap(p);
    EXPECT_EQ(cake->creamStage, 2);
    EXPECT_EQ(painting.creamTool->getPosition(), (Vec2{290, -780})) << "its task done, it parks below";
    EXPECT_EQ(painting.creamTool->getNumberOfRunningActions(), 0);
}

namespace {

// A choice's picture flies from its button onto the broken thing in 0.5 s while it grows from
// nothing to its full size; `back` is where it jumps at the end (unseen), if it does. The
// tapped choice meanwhile grows to 1.1 and back, 0.2 s each.
void expectChoiceFlight(Player& p, const Node* picture, const Node* tapped, Vec2 to, std::optional<Vec2> back,
                        const std::string& what)
{
    const Vec2 from = picture->getPosition();
    const std::pair<int, float> reads[] = {{6, 1.05f}, {12, 1.1f}, {15, 0}, {18, 1.05f}, {29, 1}};
    int at = 0;
    for (auto [k, bounce] : reads) {
        p.wait((k - at) / 60.0);
        at = k;
        Vec2 off = picture->getPosition() - (from + (to - from) * (k / 30.0f));
        EXPECT_NEAR(off.x, 0, 0.01f) << what << ", frame " << k;
        EXPECT_NEAR(off.y, 0, 0.01f) << what << ", frame " << k;
        EXPECT_NEAR(picture->getScaleX(), k / 30.0f, 1e-4) << what << ", frame " << k;
        if (bounce > 0) {
            EXPECT_NEAR(tapped->getScaleX(), bounce, 1e-4) << what << "'s button, frame " << k;
        }
    }
    p.wait(2 / 60.0);
    EXPECT_EQ(picture->getPosition(), back.value_or(to)) << what << " at the end";
    EXPECT_EQ(picture->getScaleX(), back ? 0 : 1) << what << " at the end";
}

} // namespace

// The panel slides in 0.5 s after the pick, in 0.3 s; a stove flies onto the old one and
// stays, an oven model and a pattern fly onto the oven and jump back to their buttons.
TEST(ToolsGoHome, AChoiceFliesOntoTheBrokenThing)
{
    {
        Player p;
        ASSERT_TRUE(test::enterLevel(p, 3, "phase3"));
        using namespace test::kitchen;
        auto& k = level();
        p.tap(kStove.x, kStove.y);
        p.wait(39 / 60.0); // halfway through the slide
        EXPECT_NEAR(k.panel.rightPanel->getPositionX(), (870 + 695) / 2.0f, 0.01f);
        EXPECT_EQ(k.panel.rightPanel->getPositionY(), 506);
        p.wait(1.0 - 39 / 60.0);
        EXPECT_EQ(k.panel.rightPanel->getPosition(), (Vec2{695, 506}));
        p.tap(723, 743); // the first stove
        ASSERT_TRUE(k.taskDone[5]);
        expectChoiceFlight(p, k.stovePictures[1], k.stoveThumbs[1], {428, 575}, std::nullopt, "stove");
    }
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 6, "phase7"));
    using namespace test::oven;
    auto& o = level();
    struct Case {
        const char* what;
        Vec2 icon;
        int n;
        std::array<engine::Menu*, 6>& menus;
        std::array<engine::MenuItemImage*, 6>& buttons;
        std::array<engine::Sprite*, 6>& pictures;
    };
    const Case cases[] = {
        {"oven model", kModel, 3, o.ovenModelMenus, o.ovenModelButtons, o.ovenModelPictures},
        {"pattern", kPattern, 2, o.patternMenus, o.patternButtons, o.patternPictures},
    };
    for (const Case& c : cases) {
        p.tap(c.icon.x, c.icon.y);
        p.wait(1.0);
        Vec2 button = c.menus[c.n]->getPosition();
        p.tap(kChoice[c.n].x, kChoice[c.n].y);
        expectChoiceFlight(p, c.pictures[c.n], c.buttons[c.n], {434, 396}, button, c.what);
        p.wait(1.0); // the choice lock
    }
}
