#include <gtest/gtest.h>

#include "Stage.h"
#include "engine/actions/Actions.h"
#include "engine/actions/EaseActions.h"

using namespace engine;

namespace {
constexpr float kW = 2.75f; // the bounce curve's time unit: the ball lands at 1, 2 and 2.5 of them
} // namespace

// Points where each curve's shape is known: the ends, the symmetry point, the lowest or
// highest point of a back curve (about 10 % past the start or the goal), and where the
// bouncing ball lands (1) and tops its rebounds (0.75, 0.9375).
TEST(EaseActions, CurvesHaveTheirShape)
{
    struct Point {
        const char* name;
        float (*curve)(float);
        float t, expected;
    };
    const Point points[] = {
        {"backIn", ease::backIn, 0, 0},
        {"backIn", ease::backIn, 1, 1},
        {"backIn", ease::backIn, 0.42f, -0.1f},
        {"backOut", ease::backOut, 0.58f, 1.1f},
        {"backOut", ease::backOut, 1, 1},
        {"backInOut", ease::backInOut, 0.5f, 0.5f},
        {"backInOut", ease::backInOut, 0.23f, -0.1f},
        {"backInOut", ease::backInOut, 0.77f, 1.1f},
        {"backInOut", ease::backInOut, 1, 1},
        {"bounceOut", ease::bounceOut, 0, 0},
        {"bounceOut", ease::bounceOut, 1 / kW, 1},
        {"bounceOut", ease::bounceOut, 1.5f / kW, 0.75f},
        {"bounceOut", ease::bounceOut, 2 / kW, 1},
        {"bounceOut", ease::bounceOut, 2.25f / kW, 0.9375f},
        {"bounceOut", ease::bounceOut, 1, 1},
        {"bounceIn", ease::bounceIn, 1 - 1.5f / kW, 0.25f},
        {"bounceIn", ease::bounceIn, 1, 1},
        {"bounceInOut", ease::bounceInOut, 0.5f, 0.5f},
        {"bounceInOut", ease::bounceInOut, 1, 1},
    };
    for (auto& p : points) {
        SCOPED_TRACE(::testing::Message() << p.name << " at " << p.t);
        EXPECT_NEAR(p.curve(p.t), p.expected, 0.002f);
    }
    for (float t = 0; t <= 1; t += 0.01f) {
        EXPECT_GE(ease::backIn(t), -0.1003f);
        EXPECT_LE(ease::backOut(t), 1.1003f);
        EXPECT_LE(ease::bounceOut(t), 1.0001f);
        EXPECT_NEAR(ease::backInOut(t) + ease::backInOut(1 - t), 1, 1e-4f);
    }
}

TEST(EaseActions, AnEasedMoveOvershootsAndEndsOnItsGoal)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    node->runAction(easeBackInOut(moveTo(1, {100, 0})));
    stage.wait(0.25);
    EXPECT_LT(node->getPositionX(), 0); // it first backs away
    stage.wait(0.25);
    EXPECT_NEAR(node->getPositionX(), 50, 0.1);
    stage.wait(0.25);
    EXPECT_GT(node->getPositionX(), 100);
    stage.wait(0.25);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    // A bounce of 2.75 s lands at 1.0 s and 2.0 s and tops its first rebound at 1.5 s.
    node->setPositionY(300);
    node->runAction(easeBounceOut(moveTo(2.75f, {100, 0})));
    stage.wait(1);
    EXPECT_NEAR(node->getPositionY(), 0, 0.5);
    stage.wait(0.5);
    EXPECT_NEAR(node->getPositionY(), 75, 0.5); // a quarter of the fall
    stage.wait(0.5);
    EXPECT_NEAR(node->getPositionY(), 0, 0.5);
    stage.wait(0.75);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

// An overshooting ease keeps opacities in range instead of wrapping round.
TEST(EaseActions, AnEasedFadeStaysWithinTheByte)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    node->setOpacity(0);
    node->runAction(easeBackInOut(fadeTo(1, 255)));
    stage.wait(0.2);
    EXPECT_EQ(node->getOpacity(), 0);
    stage.wait(0.6);
    EXPECT_EQ(node->getOpacity(), 255);
}

// Eased chains move forward only; their call-backs still fire, once.
TEST(EaseActions, AnEasedSequenceRunsEachPartOnce)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    int calls = 0;
    node->runAction(easeBackIn(sequence({moveBy(0.5f, {100, 0}), callFunc([&] { ++calls; }), moveBy(0.5f, {0, 10})})));
    stage.wait(0.5);
    EXPECT_EQ(calls, 0); // the curve is still short of half-way
    stage.wait(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 10));
}
