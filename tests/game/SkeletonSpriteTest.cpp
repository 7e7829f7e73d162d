/*
 * Checks how a sprite follows a bone of a skeleton: its position and scale are taken from the bone
 * as frames run, either can be switched off, and bad input is logged instead of stopping the game.
 * Each test builds a Rig, attaches sprites to its chef, lets some frames pass and compares.
 */
#include <gtest/gtest.h>

#include <regex>

#include "Play.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "phase/GxSkeletonSprite.h"

using plum::GxSkeletonSprite;
using test::Player;

namespace {
// The order of the members matters: the Player is built before the skeleton is created and
// destroyed after the handle to it is let go.
struct Rig {
    Player p;
    engine::Handle<engine::SkeletonNode> chef = engine::SkeletonNode::create("Tobi_Pan.json", "Tobi_Pan.atlas", 1.0f);
    Rig()
    {
        // The title opens 2.0 s in, so by now there is a settled running scene to hold the chef.
        p.wait(2.5);
        chef->setPosition(385, 170);
        engine::Director::instance().runningScene()->addChild(chef);
    }
};
} // namespace

TEST(SkeletonSprite, FollowsItsBoneWithTheAxesOfScaleCrossed)
{
    Rig r;
    auto basket = GxSkeletonSprite::create("Down_Basket.png", r.chef);
    ASSERT_TRUE(basket);
    basket->AttachBone("Basket", -10, -10);
    basket->SetOffsetScaleX(0.25f); // goes to the y scale
    r.p.wait(0.1);
    const engine::Bone* bone = r.chef->findBone("Basket");
    ASSERT_TRUE(bone);
    // The attach offsets are added to the bone's place: a bone at (100, 200) puts the basket at
    // (90, 190).
    EXPECT_FLOAT_EQ(basket->getPositionX(), bone->worldX() - 10);
    EXPECT_FLOAT_EQ(basket->getPositionY(), bone->worldY() - 10);
    // With a bone scaled 1 by 0.5, the basket would be 0.5 wide and 1 + 0.25 = 1.25 high.
    EXPECT_FLOAT_EQ(basket->getScaleX(), bone->worldScaleY());
    EXPECT_FLOAT_EQ(basket->getScaleY(), bone->worldScaleX() + 0.25f);
    // A scene's own scale lasts only till the next frame while the follow is on.
    basket->setScale(3.0f);
    r.p.wait(1.0 / 60);
    EXPECT_FLOAT_EQ(basket->getScaleX(), bone->worldScaleY());
}

TEST(SkeletonSprite, FollowFlagsAndAMissingBone)
{
    Rig r;
    auto shadow = GxSkeletonSprite::create("shadow.png", r.chef);
    ASSERT_TRUE(shadow);
    // Switched off before the bone is attached, so that no frame can move the shadow first.
    shadow->CanUpdatePosition(false);
    shadow->AttachBone("Basket", -10, -200);
    r.p.wait(0.1);
    EXPECT_EQ(shadow->getPosition(), engine::Vec2(0, 0)) << "position not followed: it stays at the origin";

    auto cap = GxSkeletonSprite::create("phase10_cap_1.png", r.chef);
    cap->CanUpdateScaling(false);
    cap->setScale(1.0f);
    cap->AttachBone("Basket", 0, 0);
    r.p.wait(0.1);
    EXPECT_FLOAT_EQ(cap->getScaleX(), 1.0f);

    auto lost = GxSkeletonSprite::create("shadow.png", r.chef);
    lost->setPosition(12, 34);
    lost->AttachBone("no such bone", 0, 0);
    r.p.wait(0.1);
    r.p.collect();
    EXPECT_TRUE(r.p.saw("log", "Assert failed: Argument must be non-NULL, Can not find Bone"));
    // With no bone to follow, the sprite keeps the place it was given.
    EXPECT_EQ(lost->getPosition(), engine::Vec2(12, 34));
    EXPECT_FALSE(GxSkeletonSprite::create("not-a-picture.png", r.chef));
}

// A null file name is reported as a missing bone is: the message, then the source file, the
// function and the line.
TEST(SkeletonSprite, ANullFileNameIsReportedAsAMissingBoneIs)
{
    Rig r;
    // Earlier log lines are dropped, since the lines are counted and read by index below.
    r.p.events.clear();
    EXPECT_FALSE(GxSkeletonSprite::create(nullptr, r.chef));
    EXPECT_EQ(r.chef->getChildren().size(), 0u) << "nothing is added";
    auto lost = GxSkeletonSprite::create("shadow.png", r.chef);
    lost->AttachBone("no such bone", 0, 0);
    r.p.collect();
    std::vector<std::string> lines;
    for (const auto& e : r.p.named("log", ""))
        lines.push_back(e.name);
    // Two reports of two lines each, in the order of the calls: the message, then the place. The
    // line number may be any digits, so edits to the source don't break the match.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Assert failed: Invalid filename for sprite");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("Classes/GxSkeletonSprite function:initWithFile line:[0-9]+")))
        << lines[1];
    EXPECT_EQ(lines[2], "Assert failed: Argument must be non-NULL, Can not find Bone");
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("Classes/GxSkeletonSprite function:AttachBone line:[0-9]+")))
        << lines[3];
}
