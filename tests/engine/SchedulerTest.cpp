/*
 * Checks when the timers a node schedules fire, and when they must not. A probe in the stage's
 * scene notes the director's time at each call, waiting on the stage moves that clock on in frames
 * of 1/60 s, and the tests compare the noted times with the expected ones. Single rules have tests
 * of their own; the finer timing rules are rows of one table, each played on a fresh stage.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "engine/actions/Actions.h"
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
    // Runs to 0.8 s, past the 0.6 s at which the second request would fire if it replaced or
    // joined the first.
    stage.wait(0.6);
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_NEAR(probe->calls[0], 0.4, 1e-6);
}

TEST(Scheduler, OneShotAskingForItselfFromInsideRunsOnce)
{
    test::Stage stage;
    auto probe = addProbe(stage);
    probe->scheduleOnce(&Probe::again, 0.5f);
    // Long enough for the call asked for from inside, due at about 0.6 s, to show up if it were
    // kept.
    stage.wait(2);
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST(Scheduler, RepeatCountsFiringsAfterTheFirstAndDoesNotDrift)
{
    test::Stage stage;
    auto probe = addProbe(stage);
    // Four repeats after the first call make five: at 2.0, 3.1, 4.2, 5.3 and 6.4 s. The last may
    // be off by one frame in all, not one per interval, so rounding that adds up would fail.
    probe->schedule(&Probe::tick, 1.1f, 4, 2.0f);
    stage.wait(20);
    ASSERT_EQ(probe->calls.size(), 5u);
    EXPECT_NEAR(probe->calls[0], 2.0, 1e-6);
    EXPECT_NEAR(probe->calls[4], 2.0 + 4 * 1.1, 1.0 / 60);

    auto forever = addProbe(stage);
    forever->schedule(&Probe::tick, 18.0f, kRepeatForever, 2.0f);
    // The 51st call is due 902 s after the request; half a second is left over, and the next would
    // come only at 920 s.
    stage.wait(18 * 50 + 2.5);
    ASSERT_EQ(forever->calls.size(), 51u);
    EXPECT_NEAR(forever->calls.back() - forever->calls.front(), 18.0 * 50, 1.0 / 60);
}

// When each timer fires, in seconds from the moment it was first asked for: straight away,
// or from an action's callback half a second in (the frame's actions run before its timers).
struct TimingCase {
    const char* name;
    bool fromAction;
    std::function<void(Probe&)> ask;
    double changeAfter; // seconds after the ask; negative: no change
    std::function<void(Probe&)> change;
    std::vector<double> calls; // within 3.6 s of the ask
};

void expectCalls(const TimingCase& c)
{
    test::Stage stage;
    auto probe = addProbe(stage);
    double askedAt = 0;
    auto ask = [&] {
        // Noted when the request is really made, which for an action's callback is during the wait
        // below.
        askedAt = Director::instance().time();
        c.ask(*probe);
    };
    if (c.fromAction)
        probe->runAction(sequence({delayTime(0.5f), callFunc(ask)}));
    else
        ask();
    // Shifts the waits by the action's delay, so that changeAfter counts from the request and each
    // case is watched for 3.6 s after it.
    double start = c.fromAction ? 0.5 : 0;
    if (c.changeAfter >= 0) {
        stage.wait(start + c.changeAfter);
        c.change(*probe);
        stage.wait(3.6 - c.changeAfter);
    } else {
        stage.wait(start + 3.6);
    }
    // Joined into one text each, so that a single comparison covers the number, order and times of
    // the calls and a failure prints both lists.
    std::string got, want;
    for (double t : probe->calls)
        got += std::to_string(t - askedAt) + " ";
    for (double t : c.calls)
        want += std::to_string(t) + " ";
    EXPECT_EQ(got, want) << c.name; // to a microsecond: a frame is 16667 of them
}

TEST(Scheduler, TimersFireWhenAskedAndFromTheMomentTheyWereAskedFor)
{
    const double frame = 1.0 / 60;
    // These helpers capture by value because the request runs later, when their parameters are
    // gone.
    auto every = [](float interval) { return [=](Probe& p) { p.schedule(&Probe::tick, interval); }; };
    auto everyAfter = [](float interval, float delay) {
        return [=](Probe& p) { p.schedule(&Probe::tick, interval, kRepeatForever, delay); };
    };
    auto once = [](float delay) { return [=](Probe& p) { p.scheduleOnce(&Probe::tick, delay); }; };
    // A new interval keeps the time already counted. Changed from 1 to 2 at 1.5 s, after a call at
    // 1.0, the next call is at 3.0, not 3.5. Cut from 2 to 1 at 1.5 s, the timer is overdue and
    // fires one frame later; the calls after that count from 1.5, giving 2.5 and 3.5.
    const TimingCase cases[] = {
        {"repeat without a delay: first call one interval in", false, every(1.0f), -1, {}, {1.0, 2.0, 3.0}},
        {"repeat with a delay", false, everyAfter(1.0f, 0.25f), -1, {}, {0.25, 1.25, 2.25, 3.25}},
        {"one-shot", false, once(0.5f), -1, {}, {0.5}},
        {"one-shot from an action's callback", true, once(1.0f), -1, {}, {1.0}},
        {"repeat from an action's callback", true, every(1.0f), -1, {}, {1.0, 2.0, 3.0}},
        {"interval changed after a call: the count goes on", false, every(1.0f), 1.5, every(2.0f), {1.0, 3.0}},
        {"interval changed before the first call", false, every(2.0f), 0.5, every(1.0f), {1.0, 2.0, 3.0}},
        {"interval shrunk below the time counted: once, at the next frame",
         false,
         every(2.0f),
         1.5,
         every(1.0f),
         {1.5 + frame, 2.5, 3.5}},
        {"a first delay of its own holds", false, everyAfter(1.0f, 3.0f), 1.0, every(0.25f), {3.0, 3.25, 3.5}},
        {"a pending one-shot keeps its time", false, once(1.0f), 0.5, once(0.2f), {1.0}},
    };
    for (const auto& c : cases)
        expectCalls(c);
}

TEST(Scheduler, AnEveryFrameTimerFiresFromTheNextFrame)
{
    test::Stage stage;
    auto probe = addProbe(stage);
    probe->schedule(&Probe::tick, 0);
    stage.wait(0.5);
    // Half a second is 30 frames, with one call in each.
    ASSERT_EQ(probe->calls.size(), 30u);
    EXPECT_NEAR(probe->calls[0], 1.0 / 60, 1e-9);
}

TEST(Scheduler, TimersEndWithTheirNode)
{
    test::Stage stage;
    auto probe = addProbe(stage);
    probe->scheduleOnce(&Probe::tick, 0.5f);
    // The handle still holds the probe, so its list can be read after it has left the scene.
    probe->removeFromParent();
    stage.wait(1);
    EXPECT_TRUE(probe->calls.empty());
}
