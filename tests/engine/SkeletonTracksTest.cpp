#include <gtest/gtest.h>

#include "RigFixture.h"

using namespace engine;

// The rig's animations: "sway" (1 s) turns the hip 0 -> 10; "nod" (2 s) turns it 0 -> -20
// and moves the face up 0 -> 4; "lift" (0.5 s) moves the hip up 0 -> 6; "blink" (0.5 s)
// hides the head for its first quarter second.
namespace {

struct Rig {
    Handle<SkeletonNode> node = test::rigNode();
    const Bone& hip = *node->findBone("hip");
    const Bone& face = *node->findBone("face");

    // Frames of 1/60 s, as the director steps.
    void play(double seconds)
    {
        for (long i = 0, n = std::lround(seconds * 60); i < n; ++i)
            node->update(1.0f / 60);
    }
    // Seconds the track's entry has played, or -1 when the track is empty.
    double played(int track) const
    {
        const TrackEntry* entry = node->getState().current(track);
        return entry ? entry->time : -1;
    }
    std::string playing(int track) const
    {
        const TrackEntry* entry = node->getState().current(track);
        return entry ? entry->animation->name : "";
    }
};

} // namespace

TEST(SkeletonTracks, SetStartsAtOnceAndPosesOnTheNextFrame)
{
    Rig rig;
    rig.node->setAnimation(0, "sway", false);
    EXPECT_EQ(rig.playing(0), "sway");
    rig.play(0.5);
    EXPECT_NEAR(rig.hip.rotation, 5, 1e-3);
}

TEST(SkeletonTracks, QueuedBehindAOneShotStartsWhenItHasPlayedItsLength)
{
    Rig rig;
    rig.node->setAnimation(1, "sway", false);
    rig.node->addAnimation(1, "lift", false);
    rig.play(0.95);
    EXPECT_EQ(rig.playing(1), "sway");
    rig.play(0.1);
    EXPECT_EQ(rig.playing(1), "lift");
    EXPECT_NEAR(rig.hip.rotation, 10, 1e-4); // the one-shot's end pose stays on what lift leaves alone
    EXPECT_NEAR(rig.played(1), 0.05, 1e-3);  // the time left over is kept
}

TEST(SkeletonTracks, QueuedBehindALoopStartsAfterItsFirstCycle)
{
    Rig rig;
    rig.node->setAnimation(1, "sway", true);
    rig.node->addAnimation(1, "lift", false);
    rig.play(0.5);
    EXPECT_EQ(rig.playing(1), "sway");
    rig.play(0.55);
    EXPECT_EQ(rig.playing(1), "lift");
}

TEST(SkeletonTracks, QueuedBehindALoopPastItsLengthStartsOnTheNextFrame)
{
    Rig rig;
    rig.node->setAnimation(1, "sway", true);
    rig.play(2.5);
    EXPECT_EQ(rig.playing(1), "sway");
    EXPECT_NEAR(rig.hip.rotation, 5, 1e-3); // looping: half-way through its third cycle
    rig.node->addAnimation(1, "lift", false);
    rig.play(1.0 / 60);
    EXPECT_EQ(rig.playing(1), "lift");
    EXPECT_NEAR(rig.played(1), 1.0 / 60, 1e-4);
}

TEST(SkeletonTracks, AddStartsAtOnceOnAnEmptyOrFinishedTrack)
{
    Rig rig;
    rig.node->addAnimation(2, "sway", false);
    EXPECT_EQ(rig.playing(2), "sway");
    rig.play(1.5);
    EXPECT_EQ(rig.playing(2), ""); // a finished one-shot empties its track
    rig.node->addAnimation(2, "lift", false);
    EXPECT_EQ(rig.playing(2), "lift");
    EXPECT_EQ(rig.played(2), 0);
}

TEST(SkeletonTracks, AFinishedOneShotLeavesItsPose)
{
    Rig rig;
    rig.node->setAnimation(0, "nod", false);
    rig.play(3);
    EXPECT_EQ(rig.playing(0), "");
    EXPECT_NEAR(rig.hip.rotation, -20, 1e-4);
    EXPECT_NEAR(rig.face.y, 24, 1e-4);
    rig.play(5);
    EXPECT_NEAR(rig.hip.rotation, -20, 1e-4);
}

TEST(SkeletonTracks, SetDropsTheQueueOfItsTrackOnly)
{
    Rig rig;
    rig.node->setAnimation(0, "sway", false);
    rig.node->addAnimation(0, "lift", false);
    rig.node->addAnimation(0, "nod", false);
    rig.node->setAnimation(3, "nod", false);
    rig.node->addAnimation(3, "lift", false);
    rig.play(0.5);
    rig.node->setAnimation(0, "blink", false);
    EXPECT_EQ(rig.playing(0), "blink");
    EXPECT_EQ(rig.played(0), 0); // from its beginning
    EXPECT_EQ(rig.node->getState().queued(0), 0u);
    EXPECT_EQ(rig.playing(3), "nod");
    EXPECT_EQ(rig.node->getState().queued(3), 1u);
}

TEST(SkeletonTracks, TheHigherTrackWinsWhateverTheOrderOfCalls)
{
    Rig rig;
    rig.node->setAnimation(5, "sway", true);
    rig.node->setAnimation(2, "nod", true);
    rig.play(0.5);
    EXPECT_NEAR(rig.hip.rotation, 5, 1e-3); // track 5's sway
    EXPECT_NEAR(rig.face.y, 21, 1e-3);      // track 2 still moves what sway leaves alone
    rig.node->clearTrack(5);
    rig.play(0.5);
    EXPECT_NEAR(rig.hip.rotation, -10, 1e-3); // nod, now the highest running
}

TEST(SkeletonTracks, APartNoRunningTrackKeysKeepsItsLastValue)
{
    Rig rig;
    rig.node->setAnimation(0, "nod", false);
    rig.play(1);
    rig.node->setAnimation(0, "lift", false); // keys only the hip's move
    rig.play(1);
    EXPECT_NEAR(rig.face.y, 22, 1e-3);
    EXPECT_NEAR(rig.hip.rotation, -10, 1e-3);
    EXPECT_NEAR(rig.hip.y, 16, 1e-3);
}

TEST(SkeletonTracks, ClearTracksKeepsThePoseAndSetupPoseRestoresIt)
{
    Rig rig;
    rig.node->setAnimation(0, "nod", true);
    rig.node->setAnimation(1, "blink", true);
    rig.play(0.1);
    EXPECT_EQ(rig.node->getData()->slots.size(), 2u);
    rig.node->clearTracks();
    rig.play(1);
    EXPECT_EQ(rig.playing(0), "");
    EXPECT_NEAR(rig.hip.rotation, -1, 1e-3);
    Rect hidden = rig.node->contentBox(); // the head is hidden by the blink
    rig.node->setToSetupPose();
    EXPECT_EQ(rig.hip.rotation, 0);
    EXPECT_EQ(rig.face.y, 20);
    EXPECT_GT(rig.node->contentBox().height, hidden.height);
}

TEST(SkeletonTracks, ATwelveTrackChainStartsTogetherAndEndsTogether)
{
    Rig rig;
    for (int track = 1; track <= 12; ++track)
        rig.node->addAnimation(track, track == 12 ? "nod" : "sway", false);
    for (int track = 1; track <= 12; ++track)
        EXPECT_NE(rig.playing(track), "") << track;
    rig.play(2.1);
    for (int track = 1; track <= 12; ++track)
        EXPECT_EQ(rig.playing(track), "") << track;
    EXPECT_NEAR(rig.hip.rotation, -20, 1e-3); // the highest track's glance is what stays
}

TEST(SkeletonTracks, TimeScaleAndDelayedStarts)
{
    Rig rig;
    rig.node->setTimeScale(2);
    rig.node->setAnimation(0, "sway", false);
    rig.play(0.25);
    EXPECT_NEAR(rig.hip.rotation, 5, 1e-3);
    rig.node->setTimeScale(1);
    rig.node->addAnimation(1, "lift", false, 0.5);
    rig.play(0.25);
    EXPECT_EQ(rig.hip.y, 10); // still waiting
    rig.play(0.5);
    EXPECT_GT(rig.hip.y, 10);
}

TEST(SkeletonTracks, SlotKeysSwapAndHidePictures)
{
    Rig rig;
    rig.node->setAnimation(0, "blink", false);
    rig.play(0.1);
    EXPECT_EQ(rig.node->contentBox().height, 16); // only the body: 16 high above the hip
    rig.play(0.3);
    EXPECT_GT(rig.node->contentBox().height, 16);
}

TEST(SkeletonTracks, EasesShapeTheWayBetweenKeys)
{
    struct Point {
        Ease ease;
        float p, want;
    } points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::In, 0.5f, 0.125f},
        {Ease::Out, 0.5f, 0.875f},
        {Ease::InOut, 0.25f, 0.0625f},
        {Ease::InOut, 0.75f, 0.9375f},
        {Ease::Step, 0.99f, 0},
        {Ease::Step, 1, 1},
        {Ease::Out, 1.5f, 1},
    };
    for (const auto& point : points)
        EXPECT_NEAR(ease(point.ease, point.p), point.want, 1e-6) << int(point.ease) << " at " << point.p;

    // "eases" turns the hand 0 -in- 100 -out- 0 -inout- 100 -step- 0 at 0, 1, 2, 3 and 4 s.
    struct Sample {
        float time, degrees;
    } samples[] = {{0.5f, 12.5f}, {1.5f, 12.5f}, {2.25f, 6.25f}, {3.5f, 100}, {3.999f, 100}, {4, 0}, {9, 0}};
    for (const auto& sample : samples) {
        Rig rig;
        rig.node->setAnimation(0, "eases", false);
        rig.node->update(sample.time);
        EXPECT_NEAR(rig.node->findBone("hand")->rotation, sample.degrees, 1e-3) << "at " << sample.time;
    }
}
