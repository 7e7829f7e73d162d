/*
 * Runs timed actions on a node and checks the value each one changes, part of the way, on the last
 * frame but one and at the end. Every test builds a fresh stage, adds a node to its scene, starts
 * the actions and then moves time on with stage.wait, counted in frames of 1/60 s. Values on the
 * way are mostly compared with a tolerance, goals exactly.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// One row of the table. The action comes from a function, so it is made only after setUp has put
// the node in its starting state. The tolerance is for the half-way value alone; the end must
// match exactly.
struct Case {
    const char* name;
    std::function<void(Node&)> setUp;
    std::function<Handle<FiniteAction>()> action;
    std::function<float(Node&)> read;
    float half, end, tolerance;
};

float x(Node& n) { return n.getPositionX(); }
float y(Node& n) { return n.getPositionY(); }

} // namespace

// Every action of one second: half-way at 0.5 s, on its goal and gone after 60 frames.
TEST(IntervalActions, EachFamilyRunsItsTimeOnTheSteppedClock)
{
    // Half-way is the mean of start and goal: moveTo from 20 to 100 gives 60, and scaleBy
    // multiplies, so 1.5 goes to 3 by way of 2.25. rotateBy may pass a full turn and end on 370.
    // Opacity and colour are whole numbers, so 127.5 is read as 127 or 128, hence their tolerance
    // of 1.01.
    const Case cases[] = {
        {"moveTo", [](Node& n) { n.setPosition(20, 0); },
         [] {
             return moveTo(1, {100, 40});
         },
         x, 60, 100, 0.01f},
        {"moveBy", [](Node& n) { n.setPosition(20, 8); },
         [] {
             // Only y is read: 8 + 10/2 = 13, then 18.
             return moveBy(1, {-30, 10});
         },
         y, 13, 18, 0.01f},
        {"scaleTo", [](Node&) {}, [] { return scaleTo(1, 3); }, [](Node& n) { return n.getScaleX(); }, 2, 3, 1e-4f},
        {"scaleTo x,y", [](Node&) {}, [] { return scaleTo(1, 2, 0.5f); }, [](Node& n) { return n.getScaleY(); }, 0.75f,
         0.5f, 1e-4f},
        {"scaleBy", [](Node& n) { n.setScale(1.5f); }, [] { return scaleBy(1, 2); },
         [](Node& n) { return n.getScaleY(); }, 2.25f, 3, 1e-4f},
        {"rotateBy", [](Node& n) { n.setRotation(10); }, [] { return rotateBy(1, 360); },
         [](Node& n) { return n.getRotation(); }, 190, 370, 0.01f},
        // The short way from 350 to 10 passes through 0 (360), not 180.
        {"rotateTo", [](Node& n) { n.setRotation(350); }, [] { return rotateTo(1, 10); },
         [](Node& n) { return n.getRotation(); }, 0, 10, 0.01f},
        {"fadeTo", [](Node&) {}, [] { return fadeTo(1, 55); }, [](Node& n) { return float(n.getOpacity()); }, 155, 55,
         1.01f},
        {"fadeOut", [](Node&) {}, [] { return fadeOut(1); }, [](Node& n) { return float(n.getOpacity()); }, 127, 0,
         1.01f},
        {"fadeIn", [](Node& n) { n.setOpacity(0); }, [] { return fadeIn(1); },
         [](Node& n) { return float(n.getOpacity()); }, 127, 255, 1.01f},
        {"tintTo", [](Node&) {},
         [] {
             // Green falls from white's 255 to 100, so half-way is 177.5.
             return tintTo(1, {0, 100, 255});
         },
         [](Node& n) { return float(n.getColor().g); }, 177, 100, 1.01f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Stage stage;
        auto node = Node::create();
        stage.scene->addChild(node);
        c.setUp(*node);
        node->runAction(c.action());
        stage.wait(0.5);
        EXPECT_NEAR(c.read(*node), c.half, c.tolerance);
        // Up to frame 59 of 60: the action must still be running here, and the next frame must end
        // it.
        stage.wait(29.0 / 60);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1);
        stage.wait(1.0 / 60);
        // Exact even for floats, so the last step has to land on the goal with no rounding left
        // over.
        EXPECT_EQ(c.read(*node), c.end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

TEST(IntervalActions, JumpHopsToItsHeightAndLandsOnTheGoal)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    node->setPosition(0, -200);
    // Two hops of half a second each, added to a straight line from -200 down to -205. At 0.25 s
    // the line is at -201.25 and the first hop is at its full height of 50.
    node->runAction(jumpTo(1, {100, -205}, 50, 2));
    stage.wait(0.25);
    EXPECT_NEAR(node->getPositionX(), 25, 0.01);
    EXPECT_NEAR(node->getPositionY(), -201.25 + 50, 0.01); // top of the first hop
    stage.wait(0.25);
    EXPECT_NEAR(node->getPositionY(), -202.5, 0.01); // between the hops, on the line
    stage.wait(0.25);
    // The top of the second hop, with the line now at -203.75.
    EXPECT_NEAR(node->getPositionY(), -203.75 + 50, 0.01);
    stage.wait(0.25);
    EXPECT_EQ(node->getPosition(), Vec2(100, -205));

    // Relative to where the first jump landed: from (100, -205) to (50, -205), with the top at
    // -205 + 50 = -155.
    node->runAction(jumpBy(0.5f, {-50, 0}, 50, 1));
    stage.wait(0.25);
    EXPECT_NEAR(node->getPositionY(), -155, 0.01);
    stage.wait(0.25);
    EXPECT_EQ(node->getPosition(), Vec2(50, -205));
}

// A cooldown that waits for full opacity counts on this: 255 comes only at the very end.
TEST(IntervalActions, AFadeReachesItsGoalOnlyAtItsEnd)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    node->setOpacity(254);
    node->runAction(fadeTo(0.1f, 255));
    // Five frames of six: the fade has reached 254 + 5/6 = 254.83, which rounding to nearest would
    // already show as 255.
    stage.wait(0.1 - 1.0 / 60);
    EXPECT_EQ(node->getOpacity(), 254);
    stage.wait(1.0 / 60);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST(IntervalActions, ANoLengthActionLandsOnTheNextFrame)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    // Elapsed time over length has no value when the length is 0, so such an action must go
    // straight to its goal.
    node->runAction(scaleTo(0, 0.5f));
    node->runAction(moveTo(0, {30, 40}));
    node->runAction(fadeTo(0, 0));
    // Starting an action changes nothing by itself; the goal is set when the next frame steps it.
    EXPECT_EQ(node->getScale(), 1.0f);
    stage.wait(1.0 / 60);
    EXPECT_EQ(node->getScale(), 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(30, 40));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}
