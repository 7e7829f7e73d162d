#include <gtest/gtest.h>

#include "Stage.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

struct Probe : Layer {
    std::vector<double> calls;
    void tick(float) { calls.push_back(Director::instance().time()); }
    void again(float)
    {
        calls.push_back(Director::instance().time());
        scheduleOnce(&Probe::again, 0.1f); // from inside its own call: dropped
    }
};

Handle<Probe> addProbe(test::Stage& stage)
{
    auto probe = make<Probe>();
    stage.scene->addChild(probe);
    return probe;
}

} // namespace

TEST(Scheduler, PendingOneShotKeepsItsFirstTime)
{
    test::Stage stage;
    auto probe = addProbe(stage);
    probe->scheduleOnce(&Probe::tick, 0.4f);
    stage.wait(0.2);
    probe->scheduleOnce(&Probe::tick, 0.4f);
    stage.wait(0.6);
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_NEAR(probe->calls[0], 0.4, 1e-6);
}

TEST(Scheduler, OneShotAskingForItselfFromInsideRunsOnce)
{
    test::Stage stage;
    auto probe = addProbe(stage);
    probe->scheduleOnce(&Probe::again, 0.5f);
    stage.wait(2);
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST(Scheduler, RepeatCountsFiringsAfterTheFirstAndDoesNotDrift)
{
    test::Stage stage;
    auto probe = addProbe(stage);
    probe->schedule(&Probe::tick, 1.1f, 4, 2.0f);
    stage.wait(20);
    ASSERT_EQ(probe->calls.size(), 5u);
    EXPECT_NEAR(probe->calls[0], 2.0, 1e-6);
    EXPECT_NEAR(probe->calls[4], 2.0 + 4 * 1.1, 1.0 / 60);

    auto forever = addProbe(stage);
    forever->schedule(&Probe::tick, 18.0f, kRepeatForever, 2.0f);
    stage.wait(18 * 50 + 2.5);
    ASSERT_EQ(forever->calls.size(), 51u);
    EXPECT_NEAR(forever->calls.back() - forever->calls.front(), 18.0 * 50, 1.0 / 60);
}

TEST(Scheduler, AskingForAPendingRepeatOnlyChangesItsInterval)
{
    test::Stage stage;
    auto probe = addProbe(stage);
    probe->schedule(&Probe::tick, 1.0f, kRepeatForever, 1.0f);
    stage.wait(1.5);
    probe->schedule(&Probe::tick, 0.5f, kRepeatForever, 10.0f);
    stage.wait(1.0);
    EXPECT_EQ(probe->calls.size(), 3u); // 1.0, then 2.0 under the old due time, then 2.5
}

TEST(Scheduler, TimersEndWithTheirNode)
{
    test::Stage stage;
    auto probe = addProbe(stage);
    probe->scheduleOnce(&Probe::tick, 0.5f);
    probe->removeFromParent();
    stage.wait(1);
    EXPECT_TRUE(probe->calls.empty());
}
