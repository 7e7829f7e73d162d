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
    double pixels = 0, cleared = 0;
};

Drawn drawCounting(test::GlStage& stage, Node& root, int width = 768, int height = 1024)
{
    stage.renderer->resetStats();
    stage.renderer->beginFrame(width, height);
    root.visit(*stage.renderer, Affine::identity(), 1);
    stage.renderer->flush();
    auto stats = stage.renderer->stats();
    return {stats.drawCalls, stats.quads, stats.skipped, stage.renderer->readScreen(), stats.pixels, stats.cleared};
}

// The same nodes drawn plainly: one at a time, each flushed before the next, and with the
// alpha channel left out, so that no picture sets a pixel to its own colour and nothing is
// hidden, cut, drawn unblended or left uncleared. The screen's alpha stays the clear's 255,
// which is what any drawing over an opaque screen leaves.
Drawn drawnLayerByLayer(test::GlStage& stage, std::initializer_list<Node*> layers, int width = 768, int height = 1024)
{
    stage.renderer->resetStats();
    stage.renderer->beginFrame(width, height);
    stage.renderer->setColorMask(true, true, true, false);
    for (Node* layer : layers) {
        layer->visit(*stage.renderer, Affine::identity(), 1);
        stage.renderer->flush();
    }
    stage.renderer->setColorMask(true, true, true, true);
    auto stats = stage.renderer->stats();
    return {stats.drawCalls, stats.quads, stats.skipped, stage.renderer->readScreen(), stats.pixels, stats.cleared};
}

// A picture of many colours whose alpha rises from clear at its edge to half, then steps to
// opaque `rim` pixels in: the filter mixes that step into the edge of the opaque box.
Handle<Texture> rimmed(int w, int h, int rim)
{
    Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int in = std::min({x, y, w - 1 - x, h - 1 - y});
            auto a = static_cast<uint8_t>(in >= rim ? 255 : in * 128 / rim);
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>((x * 7 + y * 3) % 256 * a / 255);
            p[1] = static_cast<uint8_t>((x ^ y) % 256 * a / 255);
            p[2] = static_cast<uint8_t>(y % 256 * a / 255), p[3] = a;
        }
    return make<Texture>("rimmed", std::move(image));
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

// A translucent picture's opaque middle is cut out of the wall under it (the wall drawn in
// scissored parts around it) and hides a sprite wholly under it; the screen is the one that
// drawing every layer in full gives: at whole pixels and between them, stretched, mirrored,
// magnified (where the filter mixes the clear rim into the box's edge texels) and on a
// drawable of another size.
TEST(GlBatching, WhatALaterPicturesOpaqueBoxHidesIsNotDrawnAndTheScreenStaysTheSame)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto wall = Sprite::createWithTexture(rimmed(768, 1024, 0));
    wall->setPosition(384, 512);
    auto small = Sprite::createWithTexture(rimmed(60, 60, 10));
    auto plate = Sprite::createWithTexture(rimmed(400, 300, 30));
    ASSERT_EQ(plate->getTexture()->opaqueBox(), (Rect{30, 30, 340, 240}));
    auto root = Node::create();
    root->addChild(wall);
    root->addChild(small);
    root->addChild(plate);
    struct Case {
        const char* name;
        Vec2 at, scale;
        int width, height;
    };
    const Case cases[] = {
        {"at whole pixels", {384, 512}, {1, 1}, 768, 1024},
        {"between pixels, stretched", {300.5f, 420.3f}, {1.22f, 0.93f}, 768, 1024},
        {"mirrored", {420.25f, 600.6f}, {-1.1f, 1}, 768, 1024},
        {"magnified: a texel over pixels", {384.3f, 512.6f}, {3, 2.5f}, 768, 1024},
        {"another drawable", {384.4f, 512.7f}, {1, 1.19f}, 1024, 1365},
    };
    auto magenta = Sprite::createWithTexture(solid(2048, 2048, {255, 0, 255, 255}));
    for (const Case& c : cases) {
        plate->setPosition(c.at);
        plate->setScale(c.scale.x, c.scale.y);
        small->setPosition(c.at);
        drawCounting(stage, *magenta, c.width, c.height); // what a pixel left out would show
        Drawn cut = drawCounting(stage, *root, c.width, c.height);
        Drawn whole = drawnLayerByLayer(stage, {wall.get(), small.get(), plate.get()}, c.width, c.height);
        EXPECT_EQ(cut.screen.rgba, whole.screen.rgba) << c.name;
        EXPECT_EQ(cut.skipped, 1) << c.name << ": the sprite under the opaque middle";
        EXPECT_LT(cut.pixels, whole.pixels - 340 * 240 * 0.9) << c.name << ": the wall under it is not drawn";
    }
}

// Covers that must hide nothing: the sprite under them shows through, and the screen is the
// one that drawing every layer in full gives.
TEST(GlBatching, NothingThatShowsThroughIsDroppedOrCut)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto withPixel = [](Color4B pixel) {
        Image image{400, 400, std::vector<uint8_t>(400 * 400 * 4, 255)};
        std::copy_n(&pixel.r, 4, image.pixel(200, 200));
        return make<Texture>("one pixel", std::move(image));
    };
    struct Case {
        const char* name;
        Handle<Texture> cover;
        uint8_t opacity;
        float rotation;
    };
    const Case cases[] = {
        {"translucent everywhere", solid(400, 400, {0, 0, 200, 200}), 255, 0},
        {"opaque but for one translucent pixel", withPixel({100, 100, 100, 200}), 255, 0},
        {"opaque but for one clear pixel", withPixel({0, 0, 0, 0}), 255, 0},
        {"opaque, tinted to an alpha under 1", solid(400, 400, {0, 0, 255, 255}), 254, 0},
        {"opaque, turned a little", solid(400, 400, {0, 0, 255, 255}), 255, 0.5f},
    };
    for (const Case& c : cases) {
        auto under = Sprite::createWithTexture(rimmed(120, 120, 0));
        under->setPosition(400, 500);
        auto cover = Sprite::createWithTexture(c.cover);
        cover->setPosition(400.5f, 500.5f); // the pixel at (200, 200) lies on (400, 500)
        cover->setOpacity(c.opacity);
        cover->setRotation(c.rotation);
        auto root = Node::create();
        root->addChild(under);
        root->addChild(cover);
        Drawn culled = drawCounting(stage, *root);
        EXPECT_EQ(culled.skipped, 0) << c.name;
        EXPECT_EQ(culled.screen.rgba, drawnLayerByLayer(stage, {under.get(), cover.get()}).screen.rgba) << c.name;
    }
}

// The frame's clear is not made under an opaque picture that sets every pixel; it is under one
// that leaves pixels out or lets what is under it through.
TEST(GlBatching, AClearIsMadeUnlessAPictureSetsEveryPixel)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto show = [&](Vec2 size, uint8_t opacity) {
        auto root = Node::create();
        auto picture = Sprite::createWithTexture(solid(int(size.x), int(size.y), {255, 255, 255, 255}));
        picture->setPosition(384, 512);
        picture->setOpacity(opacity);
        root->addChild(picture);
        return drawCounting(stage, *root);
    };
    Drawn whole = show({768, 1024}, 255);
    EXPECT_EQ(whole.cleared, 0);
    EXPECT_EQ(at(whole.screen, 2, 2), (Color4B{255, 255, 255, 255}));
    Drawn smaller = show({700, 1000}, 255);
    EXPECT_EQ(smaller.cleared, 768 * 1024);
    EXPECT_EQ(at(smaller.screen, 2, 2), (Color4B{0, 0, 0, 255})) << "cleared, not the last frame's white";
    show({768, 1024}, 255);
    Drawn faded = show({768, 1024}, 254);
    EXPECT_EQ(faded.cleared, 768 * 1024);
    EXPECT_EQ(at(faded.screen, 384, 512), (Color4B{254, 254, 254, 255})) << "over black, not over the last white";
}

// A quad that leaves every pixel as it was is not sent: at alpha 0, or showing only clear
// pixels, under a blend that keeps what is under a clear source. Under a blend that does not,
// or reaching a visible pixel through the filter, it is drawn.
TEST(GlBatching, QuadsThatLeaveEveryPixelAsItWasAreSkipped)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    Image half{64, 64, std::vector<uint8_t>(64 * 64 * 4, 0)};
    for (int y = 0; y < 64; ++y)
        std::fill_n(half.pixel(32, y), 32 * 4, uint8_t(255)); // the right half white
    auto texture = make<Texture>("half", std::move(half));
    auto quad = [&](float u0, float u1, uint8_t alpha, BlendFunc blend) {
        Quad q;
        q.texture = texture.get();
        q.blend = blend;
        const Vec2 corners[4] = {{100, 100}, {300, 100}, {100, 300}, {300, 300}};
        for (int i = 0; i < 4; ++i)
            q.v[i] = {corners[i].x, corners[i].y, i % 2 ? u1 : u0, i < 2 ? 1.0f : 0.0f, {255, 255, 255, alpha}};
        return q;
    };
    const BlendFunc replace{BlendFactor::One, BlendFactor::Zero};
    struct Case {
        const char* name;
        Quad quad;
        long skipped;
        Color4B middle; // at (200, 200), over the frame's opaque black
    };
    const Case cases[] = {
        {"alpha 0", quad(0, 1, 0, kBlendPremultiplied), 1, {0, 0, 0, 255}},
        {"alpha 0 added", quad(0, 1, 0, {BlendFactor::One, BlendFactor::One}), 1, {0, 0, 0, 255}},
        {"only clear pixels", quad(0, 30.0f / 64, 255, kBlendPremultiplied), 1, {0, 0, 0, 255}},
        {"alpha 0, replacing", quad(0, 1, 0, replace), 0, {0, 0, 0, 0}},
        {"clear pixels, replacing", quad(0, 30.0f / 64, 255, replace), 0, {0, 0, 0, 0}},
        {"up to the visible half", quad(0, 32.0f / 64, 255, kBlendPremultiplied), 0, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        stage.renderer->resetStats();
        stage.renderer->beginFrame(768, 1024);
        stage.renderer->drawQuad(c.quad);
        stage.renderer->flush();
        EXPECT_EQ(stage.renderer->stats().skipped, c.skipped) << c.name;
        Image screen = stage.renderer->readScreen();
        EXPECT_EQ(at(screen, 200, 200), c.middle) << c.name;
        if (c.skipped == 0 && c.middle.a == 255) {
            EXPECT_GT(at(screen, 299, 200).r, 0) << c.name << ": the filter mixes in the first white column";
        }
    }
}
