/*
 * Checks how a progress bar turns a percentage into the part of a sprite it shows, what it then
 * hands to the renderer, and how actions move the percentage over time. The first test needs no
 * stage, since the shown part follows from the bar's settings alone. The other two put the bar in
 * a stage's scene, so that the director draws it and waiting on the stage advances its actions.
 */
#include <gtest/gtest.h>

#include "RecordingRenderer.h"
#include "Stage.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ProgressTimer.h"

using namespace engine;

TEST(ProgressTimer, ThePercentageCutsThePictureFromTheMidpoint)
{
    struct Case {
        // The expected parts follow one rule per axis: the size is 1 - rate + rate * percent / 100
        // and the start is midpoint * (1 - size). Midpoint 0.25 at 50 % gives size 0.5 and start
        // 0.125; an axis with rate 0 stays whole.
        Vec2 midpoint, rate;
        float percent;
        // In fractions of the picture, from its lower-left corner.
        Rect shown;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, 40, {0, 0, 0.4f, 1}}, // a horizontal bar, from the left
        {{0, 0}, {1, 0}, 0, {0, 0, 0, 1}},
        {{0, 0}, {1, 0}, 150, {0, 0, 1, 1}},                    // held at 100
        {{1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},             // from the right
        {{0, 0}, {0, 1}, 50, {0, 0, 1, 0.5f}},                  // upwards
        {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}}, // from the centre on both axes
        {{0.25f, 0}, {1, 0}, 50, {0.125f, 0, 0.5f, 1}},         // reaching both edges together at 100
    };
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.midpoint.x << "," << c.midpoint.y << " at " << c.percent);
        auto bar = ProgressTimer::create(make<Sprite>());
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        Rect r = bar->shownPart();
        EXPECT_NEAR(r.x, c.shown.x, 1e-6);
        EXPECT_NEAR(r.y, c.shown.y, 1e-6);
        EXPECT_NEAR(r.width, c.shown.width, 1e-6);
        EXPECT_NEAR(r.height, c.shown.height, 1e-6);
    }
}

// Drawn as one quad over the shown part, its texture coordinates cut to match.
TEST(ProgressTimer, DrawsTheShownPartOnly)
{
    test::Stage stage;
    test::addPicture("fill.png", 200, 40);
    auto sprite = Sprite::create("fill.png");
    sprite->setTextureRect({0, 0, 100, 20}); // the lower-left quarter of the picture
    auto bar = ProgressTimer::create(sprite);
    bar->setAnchorPoint({0, 0});
    bar->setPosition(78, 26);
    stage.scene->addChild(bar);
    EXPECT_STREQ(bar->kind(), "sprite");
    EXPECT_EQ(bar->file(), "fill.png");

    test::RecordingRenderer none;
    Director::instance().draw(none);
    EXPECT_TRUE(none.calls.empty()); // 0 % shows nothing

    bar->setPercentage(40);
    test::RecordingRenderer renderer;
    Director::instance().draw(renderer);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const Quad& q = renderer.calls[0].quad;
    EXPECT_EQ(q.texture->name(), "fill.png");
    // 40 % of the 100 wide texture rect is 40 units, and 40 of the picture's 200 pixels end at u
    // 0.2. v runs downwards, so the 20 rows shown out of 40 go from 1 to 0.5.
    const Vertex& lowerLeft = q.v[0];
    const Vertex& upperRight = q.v[3];
    EXPECT_FLOAT_EQ(lowerLeft.x, 78);
    EXPECT_FLOAT_EQ(lowerLeft.y, 26);
    EXPECT_FLOAT_EQ(upperRight.x, 78 + 40);
    EXPECT_FLOAT_EQ(upperRight.y, 26 + 20);
    EXPECT_FLOAT_EQ(lowerLeft.u, 0);
    EXPECT_FLOAT_EQ(upperRight.u, 0.2f);
    EXPECT_FLOAT_EQ(lowerLeft.v, 1);     // the bottom row
    EXPECT_FLOAT_EQ(upperRight.v, 0.5f); // half-way up the picture
}

TEST(ProgressTimer, ProgressActionsRunFromTheCurrentOrAGivenPercentage)
{
    test::Stage stage;
    auto bar = ProgressTimer::create(make<Sprite>());
    stage.scene->addChild(bar);
    bar->setPercentage(20);
    bar->runAction(progressTo(0.5f, 40));
    stage.wait(0.25);
    EXPECT_NEAR(bar->getPercentage(), 30, 0.01);
    stage.wait(0.25);
    EXPECT_EQ(bar->getPercentage(), 40);

    // The given start replaces the 40 the bar stands at: half-way is 50, where a run from 40 would
    // give 20.
    bar->runAction(progressFromTo(1, 100, 0));
    stage.wait(0.5);
    EXPECT_NEAR(bar->getPercentage(), 50, 0.01);
    stage.wait(0.5);
    EXPECT_EQ(bar->getPercentage(), 0);

    // On a node that is no progress display it does nothing.
    auto plain = Node::create();
    stage.scene->addChild(plain);
    plain->runAction(progressTo(0.1f, 50));
    // Longer than the action, so that it has run out and left the node.
    stage.wait(0.2);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0);
}
