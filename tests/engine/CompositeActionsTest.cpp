/*
 * Runs composite actions on a node in a fresh test stage, steps the clock with `stage.wait`, then
 * checks the node's state and what the call-backs recorded. Expected times are absolute, so they
 * count on each new stage starting the director's clock at zero. The last test turns to lifetime:
 * a call-back changes its own node while the chain that called it is still running.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {
double now() { return Director::instance().time(); }
constexpr double kFrame = 1.0 / 60;

struct Watched : Node {
    explicit Watched(bool* died) : died_(died) {}
    ~Watched() override { *died_ = true; }
    bool* died_;
};
} // namespace

TEST(CompositeActions, ASequenceRunsAnInstantPartInTheFrameItsTurnComes)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    std::vector<double> times;
    node->runAction(sequence({moveTo(0.5f, {100, 0}), callFunc([&] { times.push_back(now()); }), place({0, 0}),
                              delayTime(0.25f), hide(), callFunc([&] { times.push_back(now()); })}));
    stage.wait(0.5);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 0.5, 1e-9);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0)); // the place right after ran in the same frame
    stage.wait(0.25);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[1], 0.75, 1e-9);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST(CompositeActions, ASpawnEndsWithItsLongestPart)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    double ended = 0;
    node->runAction(
        sequence({spawn({moveTo(0.5f, {100, 0}), rotateBy(1, 90), show()}), callFunc([&] { ended = now(); })}));
    // Set after `runAction`, so the visibility checked at 0.5 s can only come from `show()`
    // running in a stepped frame.
    node->setVisible(false);
    stage.wait(0.5);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(node->getRotation(), 45, 0.01);
    stage.wait(0.5);
    EXPECT_NEAR(ended, 1.0, 1e-9);
    EXPECT_EQ(node->getRotation(), 90);
}

TEST(CompositeActions, ARepeatRunsItsBodyTheGivenTimes)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    std::vector<double> times;
    node->runAction(repeat(sequence({moveBy(0.25f, {10, 0}), callFunc([&] { times.push_back(now()); })}), 3));
    // Three rounds end at 0.75 s; the spare time would reveal a fourth.
    stage.wait(2);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[2], 0.75, 1e-9);
    EXPECT_EQ(node->getPositionX(), 30);

    // A body of no length, forever, runs once a frame rather than filling the frame.
    int calls = 0;
    node->runAction(repeatForever(callFunc([&] { ++calls; })));
    stage.wait(10 * kFrame);
    EXPECT_EQ(calls, 10);
}

TEST(CompositeActions, ALongChainDoesNotDrift)
{
    test::Stage stage;
    auto node = Node::create();
    stage.scene->addChild(node);
    std::vector<double> times;
    node->runAction(
        repeatForever(sequence({delayTime(2.0f), moveBy(0.5f, {1, 0}), callFunc([&] { times.push_back(now()); })})));
    // A round lasts 2.5 s, so 1000 rounds end at 2500 s. Losing one frame per round would leave
    // only 993 calls by then. The extra 0.25 s lets the last call land, yet stays inside the next
    // round's delay, so x is still exactly 1000.
    stage.wait(2500 + 0.25);
    ASSERT_EQ(times.size(), 1000u);
    EXPECT_NEAR(times.back(), 2500, kFrame);
    EXPECT_EQ(node->getPositionX(), 1000);
}

// What a call-back may do to its own node, from inside a chain inside a loop: the parts
// after it run only while the chain still runs.
TEST(CompositeActions, ACallBackMayRemoveReparentOrStopItsOwnNode)
{
    struct Case {
        const char* name;
        std::function<void(Node* self, Node* elsewhere, Handle<Action> loop)> deed;
        bool diesNow, chainGoesOn;
        // Compared only when the node outlives its call-back.
        int actionsLeft;
    };
    const Case cases[] = {
        {"remove with cleanup", [](Node* self, Node*, Handle<Action>) { self->removeFromParent(); }, true, false, 0},
        {"remove self action", nullptr, true, false, 0},
        {"stop all its actions", [](Node* self, Node*, Handle<Action>) { self->stopAllActions(); }, false, false, 0},
        {"stop it and start it again",
         [](Node* self, Node*, Handle<Action> loop) {
             // The restarted loop meets this call-back again after each 0.1 s delay, so it never
             // reaches the scaling: one action stays running and the scale stays 1.
             self->stopAllActions();
             self->runAction(loop);
         },
         false, false, 1},
        {"re-parent",
         [](Node* self, Node* elsewhere, Handle<Action>) {
             // Holds the node while it has no parent; the scene's reference may be the last one.
             Handle<Node> keep(self);
             self->removeFromParent(false);
             elsewhere->addChild(keep);
         },
         false, true, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Stage stage;
        auto elsewhere = Node::create();
        stage.scene->addChild(elsewhere);
        bool died = false;
        int after = 0;
        Node* self = nullptr;
        {
            // This handle ends with the block, leaving the scene as owner, so a removal really
            // destroys the node.
            auto node = make<Watched>(&died);
            self = node.get();
            stage.scene->addChild(node);
        }
        Handle<Action> loop;
        // The lambda captures `loop` by reference and reads it when it runs, after the next line
        // has filled it. A null deed selects `removeSelf()`.
        auto deed = c.deed ? callFunc([&] { c.deed(self, elsewhere.get(), loop); }) : removeSelf();
        loop = repeatForever(sequence({delayTime(0.1f), deed, scaleBy(0, 2), callFunc([&] { ++after; })}));
        self->runAction(loop);
        stage.wait(0.1);
        EXPECT_EQ(died, c.diesNow);
        EXPECT_EQ(after, c.chainGoesOn ? 1 : 0);
        stage.wait(0.5);
        // After a death `self` dangles and must not be read. Otherwise 0.6 s gives six rounds,
        // each doubling the scale: 2^6 = 64.
        if (!died) {
            EXPECT_EQ(after, c.chainGoesOn ? 6 : 0);
            EXPECT_EQ(self->getScale(), c.chainGoesOn ? 64 : 1);
            EXPECT_EQ(self->getNumberOfRunningActions(), c.actionsLeft);
        }
    }
}
