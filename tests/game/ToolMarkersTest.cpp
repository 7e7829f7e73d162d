// Where each cleaning tool's hint markers stand while the tool is held, how they pulse, how
// its hint banner opens and closes, and the hands that show where to act: the numbers no
// sound or log line gives away.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "CakePlay.h"
#include "ChefCleaningPlay.h"
#include "KitchenPlay.h"
#include "OvenPlay.h"
#include "decoration/Phase5_cakeDecoration.h"
#include "phase/HintAnimation.h"
#include "services/Globals.h"

using engine::Sprite;
using engine::Vec2;
using test::Player;

namespace {

struct MarkerCase {
    const char* tool;
    Vec2 icon;                    // where the finger goes down to pick the tool
    const Sprite* banner;         // the tool's hint banner
    std::vector<Sprite*> markers; // in target order
    std::vector<Vec2> at;         // where each stands while the tool is held
};

// A marker swings between 1 and 1.2, half a second each way, over and over.
void expectPulsing(Player& p, const Sprite* marker, const std::string& what)
{
    std::vector<float> scales;
    for (int f = 0; f <= 60; ++f) {
        scales.push_back(marker->getScaleX());
        p.wait(1 / 60.0);
    }
    auto [low, high] = std::minmax_element(scales.begin(), scales.end());
    EXPECT_NEAR(*low, 1.0f, 0.01f) << what;
    EXPECT_NEAR(*high, 1.2f, 0.01f) << what;
    EXPECT_EQ(std::abs(high - low), 30) << what << ": half a second from the smallest to the largest";
}

// The finger picks each tool and stays down: the markers are on their targets; the first
// one pulses; the lift parks them all again.
void expectMarkers(Player& p, const std::vector<MarkerCase>& cases)
{
    for (const MarkerCase& c : cases) {
        for (Sprite* m : c.markers)
            EXPECT_EQ(m->getPosition(), plum::parkedPosition) << c.tool << " before the pick";
        p.game.down(c.icon.x, c.icon.y);
        p.collect();
        for (size_t i = 0; i < c.markers.size(); ++i)
            EXPECT_EQ(c.markers[i]->getPosition(), c.at[i]) << c.tool << " marker " << i + 1;
        // The banner opens from a flat line in 0.05 s.
        EXPECT_EQ(c.banner->getScaleX(), 0) << c.tool << "'s banner";
        p.wait(1 / 60.0);
        EXPECT_NEAR(c.banner->getScaleX(), 1 / 3.0f, 1e-3) << c.tool << "'s banner";
        p.wait(2 / 60.0);
        EXPECT_NEAR(c.banner->getScaleX(), 1, 1e-4) << c.tool << "'s banner";
        EXPECT_TRUE(c.banner->isVisible()) << c.tool << "'s banner";
        expectPulsing(p, c.markers.front(), c.tool);
        p.game.up(c.icon.x, c.icon.y);
        p.collect();
        for (size_t i = 0; i < c.markers.size(); ++i)
            EXPECT_EQ(c.markers[i]->getPosition(), plum::parkedPosition) << c.tool << " marker " << i + 1 << " after";
        // ... and shrinks away in 0.2 s.
        p.wait(6 / 60.0);
        EXPECT_NEAR(c.banner->getScaleX(), 0.5f, 1e-3) << c.tool << "'s banner shrinking";
        p.wait(6 / 60.0);
        EXPECT_NEAR(c.banner->getScaleX(), 0, 1e-4) << c.tool << "'s banner gone";
        p.wait(1.0); // every icon's cooldown is over
    }
}

// A cleared target's marker goes on with its tool but has scale 0 for good.
void expectRetired(Player& p, Vec2 icon, const Sprite* marker, Vec2 at, const std::string& what)
{
    p.game.down(icon.x, icon.y);
    p.collect();
    EXPECT_EQ(marker->getPosition(), at) << what;
    p.wait(0.6);
    EXPECT_EQ(marker->getScaleX(), 0) << what << " stays unseen";
    p.game.up(icon.x, icon.y);
    p.collect();
}

} // namespace

TEST(ToolMarkers, TheChefsToolsMarkTheirTargets)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 1, "Phase1_chefCleaning"));
    using namespace test::chef;
    auto& s = level();
    expectMarkers(
        p,
        {
            {"napkin", kNapkin, s.hintBanners[1], {s.napkinMarkers[0], s.napkinMarkers[1]}, {{324, 568}, {450, 568}}},
            {"needle", kNeedle, s.hintBanners[2], {s.buttonMarkers[0], s.buttonMarkers[1]}, {{373, 439}, {412, 365}}},
            {"spray", kSpray, s.hintBanners[3], {s.sprayMarkers[0], s.sprayMarkers[1]}, {{333, 446}, {295, 398}}},
            {"spoon",
             kSpoon,
             s.hintBanners[5],
             {s.spoonMarkers[0], s.spoonMarkers[1], s.spoonMarkers[2]},
             {{464, 431}, {354, 376}, {431, 462}}},
        });
    test::drag(p, kSpray, test::rub(Vec2{333, 446} - Vec2{73, 175}, 52));
    p.wait(0.3);
    expectRetired(p, kSpray, s.sprayMarkers[0], {333, 446}, "the cleared spray spot's marker");
}

TEST(ToolMarkers, TheKitchensToolsMarkTheirTargets)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 3, "phase3"));
    using namespace test::kitchen;
    auto& k = level();
    expectMarkers(p, {
                         {"napkin",
                          kNapkin,
                          k.hintBanners[1],
                          {k.napkinMarkers[0], k.napkinMarkers[1], k.napkinMarkers[2], k.napkinMarkers[3]},
                          {{256, 371}, {567, 408}, {326, 446}, {726, 489}}},
                         {"spray",
                          kSpray,
                          k.hintBanners[2],
                          {k.sprayMarkers[0], k.sprayMarkers[1], k.sprayMarkers[2]},
                          {{207, 570}, {619, 488}, {337, 369}}},
                         {"floor cleaner",
                          kMop,
                          k.hintBanners[3],
                          {k.floorMarkers[0], k.floorMarkers[1], k.floorMarkers[2], k.floorMarkers[3]},
                          {{609, 264}, {241, 263}, {280, 141}, {585, 160}}},
                         {"wire", kWire, k.hintBanners[5], {k.wireMarker}, {{703, 577}}},
                     });
    test::drag(p, kSpray, test::rub(Vec2{207, 570} - Vec2{60, 170}, 52));
    p.wait(0.9);
    expectRetired(p, kSpray, k.sprayMarkers[0], {207, 570}, "the cleared spray spot's marker");
}

TEST(ToolMarkers, TheOvensToolsMarkTheirTargets)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 6, "phase7"));
    using namespace test::oven;
    auto& o = level();
    expectMarkers(p, {
                         {"spray",
                          kSpray,
                          o.hintBanners[1],
                          {o.hintMarkers[1], o.hintMarkers[2], o.hintMarkers[3], o.hintMarkers[4]},
                          {{451, 634}, {250, 518}, {639, 426}, {261, 215}}},
                         {"wire", kWire, o.hintBanners[2], {o.hintMarkers[5]}, {{441, 535}}},
                         {"extinguisher", kExtinguisher, o.hintBanners[3], {o.hintMarkers[6]}, {{432, 283}}},
                     });
    test::drag(p, kSpray, test::rub(Vec2{451, 634} + Vec2{80, -148}, 52));
    p.wait(0.9);
    expectRetired(p, kSpray, o.hintMarkers[1], {451, 634}, "the cleared dirt spot's marker");
}

// The sewing hand traces the stroke to draw next: it stands on the start corner for 0.1 s,
// slides to the end corner in 0.7 s, waits 0.1 s and starts again (0.9 s a round). `since`
// is how long the trace has run already.
void expectTrace(Player& p, const Sprite* hand, Vec2 from, Vec2 to, int since, const std::string& what)
{
    p.wait((3 - since) / 60.0);
    EXPECT_EQ(hand->getPosition(), from) << what << " waits on its start";
    EXPECT_EQ(hand->getOpacity(), 255) << what;
    p.wait(24 / 60.0); // 0.35 s into the slide
    Vec2 off = hand->getPosition() - (from + to) * 0.5f;
    EXPECT_NEAR(off.x, 0, 0.01f) << what << " halfway";
    EXPECT_NEAR(off.y, 0, 0.01f) << what << " halfway";
    p.wait(24 / 60.0); // 0.85 s: on the end corner, waiting
    EXPECT_EQ(hand->getPosition(), to) << what << " ends on its corner";
    p.wait(4 / 60.0); // 0.9 s and a frame: the next round
    EXPECT_EQ(hand->getPosition(), from) << what << " begins again";
}

TEST(ToolMarkers, TheSewingHandTracesEachStrokeInSevenTenths)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 1, "Phase1_chefCleaning"));
    using namespace test::chef;
    auto& s = level();
    p.game.down(kNeedle.x, kNeedle.y);
    p.game.move(373, 439 - 60); // the needle meets the first button: the pop-up opens
    ASSERT_EQ(s.sewing->sewingOpen, 1);
    expectTrace(p, s.sewing->hand, {350, 475}, {350, 550}, 0, "the first stroke");
    p.game.up(373, 379);
    test::drag(p, {350, 475}, {{350, 512}, {350, 550}}); // the first stroke drawn
    ASSERT_EQ(s.sewing->sewingStage, 1);
    expectTrace(p, s.sewing->hand, {350, 550}, {420, 550}, 1, "the second stroke");
}

// Over the open wire pop-up a hand swings between (440, 480) and (360, 480), half a second
// each way, and shows half a second after the opening, on its right-hand end. A finger on
// the level's own end (kitchen 2, oven 4) sends it away; another end does not.
TEST(ToolMarkers, TheWireHandSwingsOverThePopUp)
{
    struct Case {
        int level;
        const char* scene;
        Vec2 icon, target;
        int other, parking; // an end that leaves the hand alone, and the one that parks it
    };
    const Case cases[] = {
        {3, "phase3", test::kitchen::kWire, test::kitchen::kWireTargetFinger, 4, 2},
        {6, "phase7", test::oven::kWire, test::oven::kWireTargetFinger, 2, 4},
    };
    for (const Case& c : cases) {
        Player p;
        ASSERT_TRUE(test::enterLevel(p, c.level, c.scene));
        auto& scene = test::layerOf<plum::RepairScene>();
        p.game.down(c.icon.x, c.icon.y);
        p.game.move(c.target.x, c.target.y); // the pop-up opens
        ASSERT_TRUE(scene.wire.isOpen()) << c.scene;
        const Sprite* hand = scene.wire.wireHand;
        p.wait(29 / 60.0);
        EXPECT_FALSE(hand->isVisible()) << c.scene << " before half a second";
        p.wait(1 / 60.0);
        EXPECT_TRUE(hand->isVisible()) << c.scene;
        const float xs[] = {440, 400, 360, 400, 440};
        for (float x : xs) {
            EXPECT_NEAR(hand->getPositionX(), x, 0.01f) << c.scene;
            EXPECT_NEAR(hand->getPositionY(), 480, 0.01f) << c.scene;
            p.wait(15 / 60.0);
        }
        p.game.up(c.target.x, c.target.y);
        p.wait(0.5);
        const Vec2* ends = c.level == 3 ? test::kitchen::kEnd : test::oven::kEnd;
        p.tap(ends[c.other].x, ends[c.other].y);
        p.wait(0.25);
        EXPECT_NE(hand->getPosition(), plum::parkedPosition) << c.scene << ", end " << c.other;
        EXPECT_GT(hand->getNumberOfRunningActions(), 0) << c.scene << " still swings";
        p.tap(ends[c.parking].x, ends[c.parking].y);
        EXPECT_EQ(hand->getPosition(), plum::parkedPosition) << c.scene << ", end " << c.parking;
        EXPECT_EQ(hand->getNumberOfRunningActions(), 0) << c.scene;
    }
}

namespace {

// The cake's hidden check markers, where the brush's and the cream bag's tips must pass, and
// the fruit spots that a dropped fruit must meet.
constexpr Vec2 kCakePoints[] = {
    {215, 505}, {251, 520}, {294, 531}, {338, 539}, {387, 540}, {432, 537}, {476, 532}, {516, 523}, {563, 506},
    {214, 469}, {242, 490}, {279, 505}, {318, 509}, {364, 518}, {408, 514}, {450, 512}, {490, 504}, {533, 497},
    {563, 477}, {212, 438}, {213, 404}, {214, 373}, {234, 346}, {243, 456}, {272, 475}, {307, 480}, {241, 422},
    {243, 389}, {275, 444}, {272, 411}, {261, 364}, {263, 332}, {346, 490}, {284, 384}, {304, 452}, {303, 416},
    {385, 492}, {339, 461}, {331, 432}, {292, 439}, {290, 351}, {370, 465}, {365, 432}, {319, 384}, {351, 401},
    {323, 351}, {304, 323}, {427, 491}, {409, 465}, {399, 434}, {385, 403}, {352, 369}, {465, 479}, {509, 471},
    {447, 447}, {542, 445}, {487, 439}, {436, 411}, {476, 402}, {521, 416}, {420, 377}, {386, 353}, {349, 322},
    {565, 418}, {554, 381}, {547, 346}, {512, 330}, {470, 320}, {392, 314}, {433, 314}, {425, 344}, {454, 376},
    {486, 357}, {517, 377}, {314, 539}, {361, 541}, {272, 528}, {410, 543}, {457, 538}, {543, 520}, {569, 450},
    {424, 443}, {487, 465}, {515, 447}, {539, 471}, {568, 360}, {467, 425}, {438, 473}, {397, 378}, {503, 402},
    {498, 532}, {454, 346}, {361, 347}, {543, 405},
};
constexpr Vec2 kCreamPoints[] = {
    {211, 521}, {238, 537}, {277, 549}, {319, 556}, {361, 558}, {403, 560}, {444, 558},
    {489, 554}, {528, 539}, {562, 517}, {581, 498}, {558, 480}, {525, 473}, {487, 470},
    {451, 468}, {415, 466}, {379, 466}, {340, 469}, {304, 474}, {266, 488}, {235, 494},
};
constexpr Vec2 kToppingPoints[] = {
    {243, 505}, {304, 492}, {370, 485}, {439, 486}, {476, 490}, {510, 497},
    {543, 501}, {493, 519}, {439, 523}, {381, 526}, {315, 520}, {277, 514},
};

plum::Phase5_cakeDecoration* openCake(Player& p)
{
    auto* cake = test::openLevel<plum::Phase5_cakeDecoration>(p, plum::Place::Level5);
    p.wait(8); // the story card is gone
    return cake;
}

} // namespace

TEST(ToolMarkers, TheCakesMarkersStandOnTheirPoints)
{
    Player p;
    auto* cake = openCake(p);
    ASSERT_NE(cake, nullptr);
    struct Set {
        const char* name;
        const engine::Sprite* const* markers; // from index 1
        const Vec2* points;
        int count;
        float scale;
    };
    auto& m = cake->painting.markers;
    const Set sets[] = {
        {"cake", m.cakeCheckMarker.data() + 1, kCakePoints, 94, 0.5f},
        {"cream", m.creamCheckMarker.data() + 1, kCreamPoints, 21, 0.6f},
        {"topping", cake->fruit.toppingMarker.data() + 1, kToppingPoints, 12, 1},
    };
    for (const Set& set : sets) {
        for (int i = 0; i < set.count; ++i) {
            const engine::Sprite* marker = set.markers[i];
            ASSERT_NE(marker, nullptr) << set.name << " " << i + 1;
            EXPECT_EQ(marker->getPosition(), set.points[i]) << set.name << " marker " << i + 1;
            EXPECT_EQ(marker->getScaleX(), set.scale) << set.name << " marker " << i + 1;
            EXPECT_TRUE(!marker->isVisible() || marker->getOpacity() == 0) << set.name << " marker " << i + 1;
        }
    }
}

// The cake's hint hand: unseen for the call's delay, then at its point at full size, blinking
// 1.5 s a round (in over 0.5 s, held 0.5 s, out over 0.3 s, gone 0.2 s) from the call on.
TEST(ToolMarkers, TheCakesHintHandShowsWhereTheToolWaits)
{
    Player p;
    auto* cake = openCake(p);
    ASSERT_NE(cake, nullptr);
    using namespace test::cake;
    const engine::Sprite* hand = plum::Hint->hintHand;
    struct Case {
        const char* when;
        std::function<void()> act;
        Vec2 at;
        int delayFrames;
        int opacityOnShowing; // where the blink stands when the delay runs out
    };
    auto useTool = [&](Vec2 grip) {
        press(p, grip);
        p.wait(1 / 60.0);
        moveTo(p, {200, 200});
        p.wait(1 / 60.0);
        lift(p, {200, 200});
    };
    const Case cases[] = {
        {"a brush taken", [&] { item(p, 1); }, {200, 296}, 90, 0},
        {"the brush let go",
         [&] {
             useTool({110, 380});
         },
         {200, 296},
         30,
         255},
        {"a cream taken",
         [&] {
             tapLayer(p, kCategoryX, kCategoryY[3]);
             p.wait(1.1);
             item(p, 2);
         },
         {319, 630},
         90,
         0},
        {"the cream bag let go",
         [&] {
             useTool({290, 780});
         },
         {319, 630},
         30,
         255},
        {"a pattern taken",
         [&] {
             tapLayer(p, kPageDown.x, kPageDown.y);
             p.wait(0.3);
             tapLayer(p, kCategoryX, 805.5f);
             p.wait(0.3);
             item(p, 3);
         },
         {319, 630},
         120,
         255},
    };
    for (const Case& c : cases) {
        c.act();
        p.wait((c.delayFrames - 1) / 60.0);
        EXPECT_EQ(hand->getScaleX(), 0) << c.when << ": unseen until the delay runs out";
        p.wait(1 / 60.0);
        EXPECT_EQ(hand->getScaleX(), 1) << c.when;
        EXPECT_EQ(hand->getPosition(), c.at) << c.when;
        EXPECT_TRUE(hand->isVisible()) << c.when;
        EXPECT_NEAR(hand->getOpacity(), c.opacityOnShowing, 1) << c.when;
        p.wait(1.1); // the tools have come in
    }
    // The blink round, read from the pattern's call 186 frames ago: 24 frames on, the third
    // round's fade-in has just ended.
    const std::pair<int, int> round[] = {{0, 255}, {30, 255}, {39, 128}, {48, 0}, {60, 0}, {75, 128}};
    int at = 0;
    p.wait(24 / 60.0);
    for (auto [frame, opacity] : round) {
        p.wait((frame - at) / 60.0);
        at = frame;
        EXPECT_NEAR(hand->getOpacity(), opacity, 2) << "frame " << frame << " of the round";
    }
}

// The cap list opens on its first page (thumbnails 1 to 5, 120 apart from y 720 down), pages
// by 615 in 0.3 s, and a tapped thumbnail swells from 0.6 to 1 and back, 0.2 s each way;
// the sparkle bursts over the list 0.4 s after the tap.
TEST(ToolMarkers, TheCapListShowsItsThumbnailsPageByPage)
{
    Player p;
    ASSERT_TRUE(test::enterLevel(p, 1, "Phase1_chefCleaning"));
    using namespace test::chef;
    auto& caps = level().caps;
    auto onScreen = [](const engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); };
    p.tap(kCap.x, kCap.y);
    p.wait(0.1);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(onScreen(caps.capThumbs[n]), (Vec2{710, 720.0f - 120 * (n - 1)})) << "page one, thumbnail " << n;
    Vec2 next = onScreen(caps.capNextArrow);
    p.tap(next.x, next.y);
    p.wait(9 / 60.0);
    EXPECT_NEAR(caps.capList->getContentOffset().y, -370 + 615 * 0.5f, 0.01f) << "halfway to page two";
    p.wait(9 / 60.0);
    for (int n = 6; n <= 8; ++n)
        EXPECT_EQ(onScreen(caps.capThumbs[n]), (Vec2{710, 735.0f - 120 * (n - 6)})) << "page two, thumbnail " << n;

    engine::MenuItemImage* thumb = caps.capThumbs[7];
    p.tap(710, 615);
    ASSERT_EQ(caps.chosenCap, 7);
    const std::pair<int, float> swell[] = {{6, 0.8f}, {12, 1}, {18, 0.8f}, {24, 0.6f}};
    int at = 0;
    for (auto [frame, scale] : swell) {
        p.wait((frame - at) / 60.0);
        at = frame;
        EXPECT_NEAR(thumb->getScaleX(), scale, 1e-4) << "thumbnail 7, frame " << frame;
    }
    p.wait((24 - at + 1) / 60.0);
    EXPECT_EQ(caps.capSparkle->getPosition(), (Vec2{397, 846}));
}
