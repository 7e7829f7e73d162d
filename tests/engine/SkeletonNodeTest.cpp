/*
 * Poses a small fixture rig and checks what comes out of it: bone transforms in the world, the
 * quads that a visit hands to a recording renderer, and the events left in the trace. Tests pick
 * animations by name and then drive time, either through update() directly or through the
 * director's steps; a pose changes when time is fed, not when an animation is set. The data source
 * is a static shared by all nodes, so the tests that replace it hold a SourceGuard.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "Stage.h"
#include "engine/actions/Action.h"

using namespace engine;

namespace {

// Compares by straight distance, so x and y share one tolerance of 0.001; a failure prints only
// the point that was got.
void expectNear(Vec2 got, Vec2 want) { EXPECT_TRUE(got.distance(want) < 1e-3f) << got.x << ", " << got.y; }

// Keeps the data source as it was whatever a test puts in its place.
struct SourceGuard {
    // Copied when the guard is built, so the guard has to be declared before the test assigns a
    // source of its own.
    SkeletonNode::DataSource before = SkeletonNode::dataSource;
    // Runs also when a failed ASSERT leaves the test early, so later tests don't inherit the
    // replacement.
    ~SourceGuard() { SkeletonNode::dataSource = before; }
};

} // namespace

TEST(SkeletonNode, ChainOfBonesTurnsClockwiseScalesAndMoves)
{
    auto node = test::rigNode();
    // face: 20 above the hip, turned 90 degrees clockwise and stretched 2 along its own x.
    const Bone* face = node->findBone("face");
    EXPECT_NEAR(face->worldX(), 0, 1e-4);
    // The hip stands at 10 and the face 20 above it: 10 + 20 = 30.
    EXPECT_NEAR(face->worldY(), 30, 1e-4);
    EXPECT_NEAR(face->worldRotation(), 90, 1e-3);
    EXPECT_NEAR(face->worldScaleX(), 2, 1e-4);
    EXPECT_NEAR(face->worldScaleY(), 1, 1e-4);
    // hand: 3 along the face's x axis, which points down after a clockwise quarter turn.
    const Bone* hand = node->findBone("hand");
    EXPECT_NEAR(hand->worldX(), 0, 1e-4);
    // The face's stretch doubles the hand's offset of 3, so it hangs 3 * 2 = 6 below the face: 30
    // - 6 = 24.
    EXPECT_NEAR(hand->worldY(), 24, 1e-4);

    node->setAnimation(0, "grow", false); // the root scales to (3, 0.5)
    node->update(1);
    // The bones found earlier are read again without a new lookup: update() poses the same
    // objects.
    EXPECT_NEAR(hand->worldY(), 0.5f * 24, 1e-4);
    // The face's own stretch of 2 meets the root's 0.5 here, giving 1; its y axis lies along the
    // root's x and takes the 3.
    EXPECT_NEAR(face->worldScaleX(), 1, 1e-4); // the face's x axis now runs along the root's y
    EXPECT_NEAR(face->worldScaleY(), 3, 1e-4);
}

TEST(SkeletonNode, DrawsEachShownPictureAsAQuadOnThePage)
{
    auto node = test::rigNode();
    node->setPosition(100, 50);
    test::QuadRecorder renderer;
    node->visit(renderer, Affine::identity(), 1);
    ASSERT_EQ(renderer.quads.size(), 2u);
    const Quad& body = renderer.quads[0]; // slots draw in order, first underneath
    EXPECT_EQ(body.texture, node->getData()->atlas->page());
    // The body is 16x16, centred on the hip's x and standing on it: from (100 - 8, 50 + 10) to
    // (100 + 8, 60 + 16). Corner 0 is the lower left and corner 3 the upper right.
    expectNear({body.v[0].x, body.v[0].y}, {92, 60});
    expectNear({body.v[3].x, body.v[3].y}, {108, 76});
    EXPECT_FLOAT_EQ(body.v[0].u, 0);
    EXPECT_FLOAT_EQ(body.v[0].v, 1); // lower-left takes the region's bottom row
    EXPECT_FLOAT_EQ(body.v[3].u, 0.5f);
    EXPECT_FLOAT_EQ(body.v[3].v, 0);
    // The head (16x8, centred 4 along the face's y) on the turned, stretched face bone.
    const Quad& head = renderer.quads[1];
    // The face bone lies at (100, 80). The picture's x from -8 to 8 is doubled and points down,
    // giving 96 to 64; its y from 0 to 8 points right, giving 100 to 108. The corners run lower
    // left, lower right, upper left, upper right in the picture's own axes, so they look turned
    // here.
    Vec2 want[4] = {{100, 96}, {100, 64}, {108, 96}, {108, 64}};
    for (int i = 0; i < 4; ++i)
        expectNear({head.v[i].x, head.v[i].y}, want[i]);
    EXPECT_FLOAT_EQ(head.v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(head.v[0].v, 0.5f);

    // Blink hides the head for its first quarter second, so at 0.1 s only the body is left to
    // draw.
    node->setAnimation(0, "blink", false);
    node->update(0.1f);
    renderer.quads.clear();
    node->visit(renderer, Affine::identity(), 1);
    EXPECT_EQ(renderer.quads.size(), 1u);
}

TEST(SkeletonNode, OpacityAndColourTintEverySlot)
{
    auto node = test::rigNode();
    node->setOpacity(128);
    node->setColor({10, 20, 30});
    test::QuadRecorder renderer;
    node->visit(renderer, Affine::identity(), 1);
    ASSERT_EQ(renderer.quads.size(), 2u);
    // Opacity goes into alpha alone: the colour stays 10, 20, 30 and is not multiplied by 128 /
    // 255.
    for (const Quad& quad : renderer.quads)
        EXPECT_EQ(quad.v[2].color, (Color4B{10, 20, 30, 128}));
    // At zero opacity no quads are sent at all, rather than fully clear ones.
    node->setOpacity(0);
    renderer.quads.clear();
    node->visit(renderer, Affine::identity(), 1);
    EXPECT_TRUE(renderer.quads.empty());
}

TEST(SkeletonNode, BoundingBoxHoldsThePicturesInTheParentsSpace)
{
    auto node = test::rigNode();
    node->setPosition(100, 50);
    node->setScale(2);
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.minX(), 100 - 16, 1e-3); // the body, 16 wide
    EXPECT_NEAR(box.minY(), 50 + 20, 1e-3);  // the body's foot, 10 above the origin
    EXPECT_NEAR(box.maxY(), 50 + 92, 1e-3);  // the head's top, 46
    // The turned head also reaches 8 to the right of the origin, so body and head share this edge.
    EXPECT_NEAR(box.maxX(), 100 + 16, 1e-3);
}

TEST(SkeletonNode, CreateAsksTheDataSourceAndSharesWhatItGives)
{
    SourceGuard guard;
    auto data = test::loadRig();
    std::vector<std::string> asked;
    SkeletonNode::dataSource = [&](const std::string& dataFile, const std::string& atlasFile, float scale) {
        asked.push_back(dataFile + "|" + atlasFile + "|" + std::to_string(scale));
        return data;
    };
    auto first = SkeletonNode::create("chef.json", "chef.atlas", 1);
    auto second = SkeletonNode::create("chef.json", "chef.atlas", 1);
    // The source is asked on each create, even for the same names; sharing comes from the source
    // returning the same pointer.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "chef.json|chef.atlas|1.000000");
    EXPECT_EQ(first->getData(), data.get());
    EXPECT_EQ(second->getData(), data.get());
    EXPECT_STREQ(first->kind(), "skeleton");
    EXPECT_EQ(first->file(), "chef.json");
    // Each node poses bones of its own.
    first->setAnimation(0, "sway", false);
    first->update(1);
    EXPECT_NEAR(first->findBone("hip")->rotation, 10, 1e-4);
    EXPECT_EQ(second->findBone("hip")->rotation, 0);
}

TEST(SkeletonNode, TheDefaultSourceReadsTheFiles)
{
    SourceGuard guard;
    SkeletonNode::dataSource = &SkeletonNode::loadData;
    test::useFixtures();
    auto before = ImageCodec::instance().decode;
    if (!before)
        ImageCodec::instance().decode = test::blankOfPngSize;
    auto node = SkeletonNode::create("rig.json", "rig.atlas");
    ImageCodec::instance().decode = before;
    ASSERT_TRUE(node->getData());
    EXPECT_EQ(node->getData()->bones.size(), 4u);
}

TEST(SkeletonNode, SetAndAddAreTracedWithTheirTrack)
{
    auto node = test::rigNode();
    node->setAnimation(3, "sway", true);
    node->addAnimation(16, "nod", false);
    auto events = test::traced("animation");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "sway");
    EXPECT_EQ(events[0].track, 3);
    EXPECT_EQ(events[1].name, "nod");
    EXPECT_EQ(events[1].track, 16);
}

TEST(SkeletonNode, AnUnknownAnimationIsReportedAndChangesNothing)
{
    auto node = test::rigNode();
    node->setAnimation(1, "sway", false);
    node->addAnimation(1, "lift", false);
    // Drops the events of the two accepted calls, so that the counts below belong to the refused
    // ones.
    Trace::instance().clear();
    // Names match by case: "Sway" is not "sway". A set that fails must also leave the queue alone,
    // though one that succeeds empties it.
    node->setAnimation(1, "Sway", false);
    node->addAnimation(1, "dance", false);
    ASSERT_TRUE(node->getState().current(1));
    EXPECT_EQ(node->getState().current(1)->animation->name, "sway");
    EXPECT_EQ(node->getState().queued(1), 1u);
    EXPECT_TRUE(test::traced("animation").empty());
    auto missing = test::traced("missing");
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[1].name, "dance");
    // Each refusal leaves two traces, a "missing" event with the name and a log line that also
    // names the data file.
    auto lines = test::traced("log");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].name.find("Sway"), std::string::npos);
    EXPECT_NE(lines[0].name.find("rig.json"), std::string::npos);
    EXPECT_EQ(node->findBone("tail"), nullptr);
    EXPECT_EQ(test::traced("missing").back().name, "tail");
}

TEST(SkeletonNode, WithoutDataItDrawsNothingAndTakesCallsWithoutHarm)
{
    SourceGuard guard;
    // Takes whatever arguments the source is called with and gives back an empty pointer, as for
    // data that can't be had.
    SkeletonNode::dataSource = [](auto&&...) { return std::shared_ptr<const SkeletonData>(); };
    auto node = SkeletonNode::create("gone.json", "gone.atlas");
    EXPECT_EQ(node->getData(), nullptr);
    node->setAnimation(0, "idle", true);
    node->addAnimation(0, "idle", true);
    node->clearTracks();
    node->setToSetupPose();
    node->update(0.1f);
    EXPECT_EQ(node->findBone("face"), nullptr);
    EXPECT_EQ(node->getBoundingBox().width, 0);
    test::QuadRecorder renderer;
    node->visit(renderer, Affine::identity(), 1);
    EXPECT_TRUE(renderer.quads.empty());
}

TEST(SkeletonNode, PosesOnTheScheduledUpdateOfARunningScene)
{
    test::Stage stage;
    auto node = test::rigNode();
    // Nothing below calls update() on the node: joining the running scene is what gets it stepped.
    stage.scene->addChild(node);
    node->setAnimation(0, "sway", false);
    stage.wait(0.5);
    // Thirty frames of 1/60 s are half of sway's one second, so half of its 10 degrees.
    EXPECT_NEAR(node->findBone("hip")->rotation, 5, 1e-3);
    node->removeFromParent(); // cleaned up: no longer updated
    stage.wait(0.5);
    // The handle keeps the node alive after removal; had it still been updated, the hip would have
    // reached 10.
    EXPECT_NEAR(node->findBone("hip")->rotation, 5, 1e-3);
}

TEST(SkeletonNode, OutOfRangeTracksAreRefused)
{
    auto node = test::rigNode();
    node->setAnimation(-1, "sway", false);
    node->addAnimation(1 << 20, "sway", false);
    EXPECT_EQ(test::traced("log").size(), 2u);
    // Has to come before the accepted call below, which is outside what this emptiness covers.
    EXPECT_TRUE(test::traced("animation").empty());
    // The limit itself is excluded, so this is the highest track that can be used.
    node->setAnimation(AnimationState::kTrackLimit - 1, "sway", false);
    EXPECT_TRUE(node->getState().current(AnimationState::kTrackLimit - 1));
}
