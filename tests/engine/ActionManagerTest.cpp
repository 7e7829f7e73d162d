/*
 * Checks how actions run on nodes as time passes: which of two on one property wins, when an
 * action starts, when a call-back fires, and that one action value can be run many times. Each
 * test puts nodes in a Stage's scene, moves time on with wait() and reads the nodes' state.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

TEST(ActionManager, OfTwoActionsOnOnePropertyTheNewerDecides)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(moveTo(1, {0, 100}));
    stage.wait(0.5);
    // Halfway through, y is half of 100, while x has not followed the older move at all.
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    stage.wait(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(0, 100));

    // A pulse started again over an earlier one restarts from its first step.
    node->runAction(repeatForever(sequence({scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1.0f)})));
    stage.wait(0.75);
    node->runAction(repeatForever(sequence({scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1.0f)})));
    // The first pulse was 0.75 s old, inside its second step. The new one is now 0.5 s old, at the
    // end of its first step, so the scale is 1.2.
    stage.wait(0.5);
    EXPECT_NEAR(node->getScale(), 1.2f, 1e-4);
}

TEST(ActionManager, AnActionOnANodeThatIsNotRunningWaitsUntilItRuns)
{
    test::Stage stage;
    auto node = Node::create();
    node->runAction(moveBy(0.5f, {100, 0}));
    // Twice the action's length goes by and none of it counts: the move still needs its full 0.5 s
    // once the node is in the scene.
    stage.wait(1);
    EXPECT_EQ(node->getPositionX(), 0);
    stage.scene->addChild(node);
    stage.wait(0.25);
    EXPECT_NEAR(node->getPositionX(), 50, 0.01);
    stage.wait(0.25);
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST(ActionManager, ACallBackAfterANoDelayFiresOnTheNextUpdateNotInsideTheCall)
{
    test::Stage stage;
    auto sprite = make<Sprite>();
    stage.scene->addChild(sprite);
    int calls = 0;
    sprite->runAction(sequence({delayTime(0), callFunc([&] { ++calls; })}));
    EXPECT_EQ(calls, 0);
    stage.wait(1.0 / 60);
    EXPECT_EQ(calls, 1);
    stage.wait(1);
    EXPECT_EQ(calls, 1);
}

// An action is a value: one value run on two nodes gives two independent runs, and it can
// be run again once it has ended.
TEST(ActionManager, OneActionValueRunsOnManyNodes)
{
    test::Stage stage;
    auto a = Node::create(), b = Node::create();
    stage.scene->addChild(a);
    stage.scene->addChild(b);
    auto slide = moveBy(1, {100, 0});
    a->runAction(slide);
    stage.wait(0.5);
    b->runAction(slide);
    stage.wait(0.5);
    EXPECT_EQ(a->getPositionX(), 100);
    EXPECT_NEAR(b->getPositionX(), 50, 0.01);
    stage.wait(0.5);
    EXPECT_EQ(b->getPositionX(), 100);
    // moveBy counts from where the node stands when the run starts, so this run goes from 100 to
    // 200.
    a->runAction(slide);
    stage.wait(1);
    EXPECT_EQ(a->getPositionX(), 200);
}
