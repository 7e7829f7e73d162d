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

// A picture whose lower rows are opaque, as a table in front of a wall: what lies under those
// rows is clipped away or skipped, and the screen is the one that drawing every layer in full
// gives, at a whole pixel and between pixels, stretched or not.
TEST(GlBatching, TheOpaqueRowsOfATranslucentPictureHideWhatIsUnderThemAndTheScreenStaysTheSame)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto pattern = [](int w, int h, int clearRows) {
        Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto a = static_cast<uint8_t>(y < clearRows ? y * 255 / clearRows : 255);
                uint8_t* p = image.pixel(x, y);
                p[0] = static_cast<uint8_t>((x * 7 + y * 3) % 256 * a / 255);
                p[1] = static_cast<uint8_t>((x ^ y) % 256 * a / 255);
                p[2] = static_cast<uint8_t>(y % 256 * a / 255), p[3] = a;
            }
        return make<Texture>("pattern", std::move(image));
    };
    auto wall = Sprite::createWithTexture(pattern(768, 1024, 0));
    auto small = Sprite::createWithTexture(pattern(60, 60, 20));
    auto table = Sprite::createWithTexture(pattern(768, 600, 40));
    ASSERT_EQ(table->getTexture()->opaqueBox(), (Rect{0, 0, 768, 560}));
    auto root = Node::create();
    root->addChild(wall);
    root->addChild(small);
    root->addChild(table);
    for (auto [y, scale] : {std::pair{250.0f, 1.0f}, {230.4f, 1.22f}, {100.7f, 0.93f}}) {
        wall->setPosition(384, 512);
        small->setPosition(300.5f, y + 100);
        table->setPosition(384, y);
        table->setScaleY(scale);
        Drawn cut = drawCounting(stage, *root);
        stage.renderer->beginFrame(768, 1024);
        for (Sprite* s : {wall.get(), small.get(), table.get()}) {
            s->visit(*stage.renderer, Affine::identity(), 1);
            stage.renderer->flush(); // one layer at a time: nothing is hidden
        }
        EXPECT_EQ(cut.screen.rgba, stage.renderer->readScreen().rgba) << scale;
    }
    small->setPosition(300, 60);
    EXPECT_EQ(drawCounting(stage, *root).skipped, 1) << "wholly under the opaque rows";
}
