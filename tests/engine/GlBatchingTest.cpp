#include <gtest/gtest.h>

#include "GlStage.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using test::at;
using test::solid;

namespace {

struct Drawn {
    long drawCalls, quads, skipped;
    Image screen;
};

Drawn drawCounting(test::GlStage& stage, Node& root)
{
    stage.renderer->beginFrame(768, 1024);
    stage.renderer->resetStats();
    root.visit(*stage.renderer, Affine::identity(), 1);
    stage.renderer->flush();
    auto stats = stage.renderer->stats();
    return {stats.drawCalls, stats.quads, stats.skipped, stage.renderer->readScreen()};
}

void addSprites(Node& root, const std::vector<Handle<Texture>>& textures, int count)
{
    for (int i = 0; i < count; ++i) {
        auto sprite = Sprite::createWithTexture(textures[i % textures.size()]);
        int column = i % 10, row = i / 10;
        sprite->setPosition(20.0f + column * 70.0f, 20.0f + row * 70.0f);
        root.addChild(sprite);
    }
}

} // namespace

TEST(GlBatching, OneDrawCallForARunOfOneTextureAndBlend)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto root = Node::create();
    auto plum = solid(32, 32, {200, 0, 200, 200});
    addSprites(*root, {plum}, 100);
    Drawn same = drawCounting(stage, *root);
    EXPECT_EQ(same.drawCalls, 1);
    EXPECT_EQ(same.quads, 100);

    auto other = Node::create();
    addSprites(*other, {plum, solid(32, 32, {0, 200, 0, 200})}, 100);
    EXPECT_EQ(drawCounting(stage, *other).drawCalls, 100); // alternating textures cannot batch
}

TEST(GlBatching, AnOpaqueAxisAlignedPictureHidesWhatIsWhollyUnderIt)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto root = Node::create();
    addSprites(*root, {solid(32, 32, {200, 0, 200, 200})}, 50);
    auto backdrop = Sprite::createWithTexture(solid(768, 1024, {0, 0, 255, 255}));
    backdrop->setPosition(384, 512);
    root->addChild(backdrop);
    Drawn drawn = drawCounting(stage, *root);
    EXPECT_EQ(drawn.skipped, 50);
    EXPECT_EQ(drawn.drawCalls, 1);
    EXPECT_EQ(at(drawn.screen, 20, 20), (Color4B{0, 0, 255, 255}));
}

TEST(GlBatching, OnlyATrulyOpaqueUnturnedPictureHides)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    struct Case {
        const char* name;
        Color4B cover;
        uint8_t opacity;
        float rotation;
        BlendFunc blend;
    };
    const Case cases[] = {
        {"see-through pixels", {0, 0, 200, 200}, 255, 0, kBlendPremultiplied},
        {"faded", {0, 0, 255, 255}, 200, 0, kBlendPremultiplied},
        {"turned", {0, 0, 255, 255}, 255, 30, kBlendPremultiplied},
        {"other blend", {0, 0, 255, 255}, 255, 0, {BlendFactor::DstAlpha, BlendFactor::Zero}},
    };
    for (const Case& c : cases) {
        auto root = Node::create();
        addSprites(*root, {solid(32, 32, {200, 0, 200, 200})}, 1);
        auto cover = Sprite::createWithTexture(solid(800, 1100, c.cover));
        cover->setPosition(384, 512);
        cover->setOpacity(c.opacity);
        cover->setRotation(c.rotation);
        cover->setBlendFunc(c.blend);
        root->addChild(cover);
        EXPECT_EQ(drawCounting(stage, *root).skipped, 0) << c.name;
    }
}

TEST(GlBatching, QuadsOffTheScreenOrClippedAwayAreSkipped)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto root = Node::create();
    auto texture = solid(32, 32, {255, 0, 0, 255});
    for (Vec2 p : {Vec2{-100, 500}, Vec2{900, 500}, Vec2{384, -40}, Vec2{384, 1100}, Vec2{384, 512}}) {
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(p);
        root->addChild(sprite);
    }
    Drawn drawn = drawCounting(stage, *root);
    EXPECT_EQ(drawn.skipped, 4);
    EXPECT_EQ(drawn.quads, 1);

    stage.renderer->beginFrame(768, 1024);
    stage.renderer->resetStats();
    stage.renderer->pushClip({0, 0, 100, 100});
    root->visit(*stage.renderer, Affine::identity(), 1);
    stage.renderer->popClip();
    stage.renderer->flush();
    EXPECT_EQ(stage.renderer->stats().quads, 0);
}
