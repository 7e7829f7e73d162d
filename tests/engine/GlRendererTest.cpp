/*
 * Draws small scenes on a real GL device and checks the pixels that come back. Pictures made in
 * memory or loaded from a file become sprites, the sprites go into a node tree, and the stage
 * clears, visits the tree and reads the screen into an Image. Tests of clips, masks and blending
 * drive the renderer themselves, and there beginFrame must come before any visit and readScreen
 * after the last. Probes count y upwards from the bottom row. A machine without a GL context skips
 * these tests.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <functional>

#include "GlStage.h"
#include "engine/core/Files.h"
#include "engine/core/Trace.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using test::at;
using test::solid;

namespace {

const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite4{255, 255, 255, 255};
// What beginFrame leaves on the screen, so a probe that reads it shows that nothing was drawn
// there.
const Color4B kBlack4{0, 0, 0, 255};

// Top row red and white, bottom row blue and green: every flip shows.
Handle<Texture> fourColours()
{
    // Four bytes a pixel, top row first: bytes 8 to 11 are the blue pixel at the bottom left.
    Image image{2, 2, {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 255, 0, 255}};
    return make<Texture>("four", std::move(image));
}

// The parent keeps the sprite alive after addChild, so a caller may drop the returned handle; it
// is needed only to change the sprite later.
Handle<Sprite> spriteAt(Handle<Texture> texture, float x, float y, Node& parent, int z = 0)
{
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(x, y);
    parent.addChild(sprite, z);
    return sprite;
}

} // namespace

TEST(GlRenderer, SpriteCoversExactlyTheBoxItsPositionAndAnchorGive)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto root = Node::create();
    spriteAt(solid(20, 10, kRed), 100, 200, *root); // centre anchor: x 90..110, y 195..205
    Image screen = stage.draw(*root);
    // A pixel is covered when its centre is inside the box: 90.5 is the first centre in 90..110
    // and 109.5 the last, so pixel 109 is red and pixel 110 is not.
    EXPECT_EQ(at(screen, 90, 195), kRed);
    EXPECT_EQ(at(screen, 109, 204), kRed);
    // One pixel beyond each side in turn: left, right, below, above.
    for (auto [x, y] : {std::pair{89, 200}, {110, 200}, {100, 194}, {100, 205}})
        EXPECT_EQ(at(screen, x, y), kBlack4) << x << ", " << y;
}

TEST(GlRenderer, DesignSpaceIsStretchedExactlyOntoTheDrawable)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto root = Node::create();
    spriteAt(solid(20, 10, kRed), 100, 200, *root);
    // Both axes are halved, and probes are now in pixels of the smaller screen, not in design
    // units. Pixel 44 has its centre at 44.5, just left of the edge at 45.
    Image half = stage.draw(*root, 384, 512); // x 45..55, y 97.5..102.5
    EXPECT_EQ(at(half, 45, 100), kRed);
    EXPECT_EQ(at(half, 44, 100), kBlack4);
    EXPECT_EQ(at(half, 55, 100), kBlack4);
    // Each axis has its own scale, 768/768 = 1 and 512/1024 = 0.5, so the picture is not kept in
    // proportion. The box is x 90..110, y 97.5..102.5, and row 103 is clear of it.
    Image squashed = stage.draw(*root, 768, 512); // x kept, y halved
    EXPECT_EQ(at(squashed, 90, 100), kRed);
    EXPECT_EQ(at(squashed, 89, 100), kBlack4);
    EXPECT_EQ(at(squashed, 100, 103), kBlack4);
}

TEST(GlRenderer, FlipsOpacityAndTintChangeWhatTheQuartersShow)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    struct Case {
        const char* name;
        std::function<void(Sprite&)> set;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // Opacity scales colour and alpha together: white at 128 gives 128 in each colour, while alpha
    // returns to 255 because the black below is opaque. A tint multiplies channel by channel: with
    // {255, 128, 0} white becomes the tint itself, green 255 becomes 128 and blue becomes 0, which
    // is black.
    const Case cases[] = {
        {"plain", [](Sprite&) {}, kRed, kWhite4, kBlue, kGreen},
        {"flip x", [](Sprite& s) { s.setFlippedX(true); }, kWhite4, kRed, kGreen, kBlue},
        {"flip y", [](Sprite& s) { s.setFlippedY(true); }, kBlue, kGreen, kRed, kWhite4},
        {"half opacity",
         [](Sprite& s) { s.setOpacity(128); },
         {128, 0, 0, 255},
         {128, 128, 128, 255},
         {0, 0, 128, 255},
         {0, 128, 0, 255}},
        {"tint",
         [](Sprite& s) {
             s.setColor({255, 128, 0});
         },
         kRed,
         {255, 128, 0, 255},
         kBlack4,
         {0, 128, 0, 255}},
    };
    for (const Case& c : cases) {
        auto root = Node::create();
        auto sprite = spriteAt(fourColours(), 200, 300, *root); // 40 x 40 at scale 20
        // The box is now x 180..220, y 280..320 and each texel is 20 pixels wide, with its centre
        // 10 pixels in from the edge. The probes lie about 4 pixels in, outside those centres,
        // where linear filtering has no second texel to mix in.
        sprite->setScale(20);
        c.set(*sprite);
        Image screen = stage.draw(*root);
        // Near the outer corners, where the filter reads one texel alone.
        const std::pair<Vec2, Color4B> probes[] = {
            {{184, 316}, c.topLeft}, {{215, 316}, c.topRight}, {{184, 283}, c.bottomLeft}, {{215, 283}, c.bottomRight}};
        // Compared with a tolerance, since scaling by 128/255 may round either way.
        for (auto [p, expected] : probes)
            EXPECT_TRUE(test::near(at(screen, int(p.x), int(p.y)), expected))
                << c.name << " at " << p.x << ", " << p.y << ": " << at(screen, int(p.x), int(p.y));
    }
}

TEST(GlRenderer, HigherZDrawsOnTopAndNegativeZUnderTheParent)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto root = Node::create();
    // Each of the first two pairs shares one place, so the pixel at its centre shows whichever
    // sprite was drawn last.
    spriteAt(solid(10, 10, kRed), 50, 50, *root, 1);
    spriteAt(solid(10, 10, kBlue), 50, 50, *root, 0); // added later, lower z
    spriteAt(solid(10, 10, kBlue), 150, 50, *root, 0);
    spriteAt(solid(10, 10, kGreen), 150, 50, *root, 0); // equal z: the later one on top
    auto parent = spriteAt(solid(10, 10, kWhite4), 250, 50, *root);
    spriteAt(solid(10, 10, kRed), 5, 5, *parent, -1); // the parent's own picture covers it
    Image screen = stage.draw(*root);
    EXPECT_EQ(at(screen, 50, 50), kRed);
    EXPECT_EQ(at(screen, 150, 50), kGreen);
    EXPECT_EQ(at(screen, 250, 50), kWhite4);
}

TEST(GlRenderer, PremultipliedPicturesBlendOverWhatIsUnder)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto root = Node::create();
    // Exactly as large as the screen and centred on it, so there is blue under both probes.
    spriteAt(solid(768, 1024, kBlue), 384, 512, *root);
    spriteAt(solid(20, 20, {128, 0, 0, 128}), 100, 100, *root); // red at half alpha
    spriteAt(solid(20, 20, {128, 0, 0, 128}), 200, 100, *root)->setOpacity(128);
    Image screen = stage.draw(*root);
    // Source plus destination times (1 - source alpha): red 128 + 0, blue 255 * 127/255 = 127.
    // Multiplying the source by its alpha a second time would give red 64 here.
    EXPECT_TRUE(test::near(at(screen, 100, 100), {128, 0, 127, 255})) << at(screen, 100, 100);
    // Opacity 128 halves the picture's colour and alpha alike, 128 * 128/255 = 64, so blue keeps
    // 255 * 191/255 = 191.
    EXPECT_TRUE(test::near(at(screen, 200, 100), {64, 0, 191, 255})) << at(screen, 200, 100);
    EXPECT_EQ(at(screen, 300, 100), kBlue);
}

// A sprite draws only the part of its picture that has visible pixels when a clear pixel keeps
// what lies under it, and its whole frame otherwise: under every blend the screen is the one
// that drawing the whole frame gives, byte for byte, drawn larger too, where the filter spreads
// the visible pixels into the clear ones around them.
TEST(GlRenderer, ASpriteLeavesOutItsClearMarginsOnlyWhereTheyChangeNothing)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    // All clear but for a block at columns 8..19 and rows 10..21. The left margin is 8 and the
    // right one 12, so a trim that mixed up the two sides would show.
    Image framed{32, 32, std::vector<uint8_t>(32 * 32 * 4, 0)};
    for (int y = 10; y < 22; ++y)
        for (int x = 8; x < 20; ++x) {
            // Runs from 124 at column 8 to 212 at column 19, so it fits a byte and the block is
            // translucent throughout.
            auto a = static_cast<uint8_t>(60 + x * 8);
            uint8_t* p = framed.pixel(x, y);
            // Red is 0, half of alpha or all of it by row, and green is half of it: no colour
            // exceeds alpha, as premultiplied pixels require.
            p[0] = static_cast<uint8_t>(a * (y % 3) / 2), p[1] = static_cast<uint8_t>(a / 2), p[2] = 0, p[3] = a;
        }
    auto picture = make<Texture>("framed", std::move(framed));
    // Colours change from pixel to pixel, wrapping at 256, so a margin wrongly left out or a
    // picture shifted by one pixel alters the bytes read back.
    Image under{768, 1024, std::vector<uint8_t>(768 * 1024 * 4)};
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x) {
            uint8_t* p = under.pixel(x, y);
            p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 90,
            p[3] = static_cast<uint8_t>(x + y);
        }
    auto backdrop = Sprite::createWithTexture(make<Texture>("under", std::move(under)));
    backdrop->setPosition(384, 512);
    auto sprite = Sprite::createWithTexture(picture);
    sprite->setPosition(200, 300);
    sprite->setOpacity(200);
    using F = BlendFactor;
    // A clear source pixel adds nothing, so the destination factor decides. One, 1 - source colour
    // and 1 - source alpha leave the screen as it was, and the margin may go. Zero, source colour
    // and source alpha wipe it to 0, and 1 - destination colour changes it too, so there the whole
    // frame must be drawn.
    const BlendFunc blends[] = {kBlendPremultiplied,
                                {F::One, F::One},
                                {F::One, F::OneMinusSrcColor},
                                {F::SrcAlpha, F::OneMinusSrcAlpha},
                                {F::One, F::Zero},
                                {F::DstColor, F::Zero},
                                {F::Zero, F::SrcColor},
                                {F::Zero, F::SrcAlpha},
                                {F::One, F::OneMinusDstColor}};
    auto& r = *stage.renderer;
    // Each blend is run twice, at scale 1 and then 3: i = 5 is blend 2 at scale 3, with half = 48.
    for (int i = 0; i < 2 * int(std::size(blends)); ++i) {
        const BlendFunc& blend = blends[i / 2];
        const float scale = i % 2 ? 3 : 1, half = 16 * scale;
        sprite->setScale(scale);
        sprite->setBlendFunc(blend);
        r.beginFrame(768, 1024);
        backdrop->visit(r, Affine::identity(), 1);
        sprite->visit(r, Affine::identity(), 1);
        // Read before the next beginFrame, which clears the screen for the reference drawing.
        Image trimmed = r.readScreen();
        // The reference is built by hand, past the sprite's own trimming: the full box, the full
        // texture range and vertex alpha 200 to match setOpacity(200). The two lower corners take
        // v = 1, the bottom row of the picture.
        Quad whole;
        whole.texture = picture.get();
        whole.blend = blend;
        const Vec2 corners[4] = {
            {200 - half, 300 - half}, {200 + half, 300 - half}, {200 - half, 300 + half}, {200 + half, 300 + half}};
        for (int c = 0; c < 4; ++c)
            whole.v[c] = {corners[c].x, corners[c].y, c % 2 ? 1.0f : 0.0f, c < 2 ? 1.0f : 0.0f, {255, 255, 255, 200}};
        r.beginFrame(768, 1024);
        backdrop->visit(r, Affine::identity(), 1);
        r.drawQuad(whole);
        // No tolerance here: a difference of one in any channel of any pixel fails.
        EXPECT_EQ(trimmed.rgba, r.readScreen().rgba)
            << "source factor " << int(blend.src) << ", destination factor " << int(blend.dst) << ", scale " << scale;
    }
}

TEST(GlRenderer, ClipsNestByIntersecting)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto& r = *stage.renderer;
    auto whole = Sprite::createWithTexture(solid(768, 1024, kWhite4));
    whole->setPosition(384, 512);
    r.beginFrame(768, 1024);
    // A clip is x, y, width, height. This one is x 100..300, y 100..400 and the next x 200..600, y
    // 0..250, which leaves x 200..300, y 100..250 to draw in.
    r.pushClip({100, 100, 200, 300});
    r.pushClip({200, 0, 400, 250});
    whole->visit(r, Affine::identity(), 1);
    // Popped before the screen is read: what was visited must keep the clip that was in force at
    // the visit.
    r.popClip();
    r.popClip();
    Image screen = r.readScreen();
    EXPECT_EQ(at(screen, 200, 100), kWhite4);
    EXPECT_EQ(at(screen, 299, 249), kWhite4);
    // The first four lie one pixel outside each side of the shared box; the last is inside the
    // first clip but not the second.
    for (auto [x, y] : {std::pair{199, 150}, {300, 150}, {250, 99}, {250, 250}, {150, 300}})
        EXPECT_EQ(at(screen, x, y), kBlack4) << x << ", " << y;
}

TEST(GlRenderer, ColourMaskKeepsTheChannelsItLeavesOut)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto& r = *stage.renderer;
    auto white = Sprite::createWithTexture(solid(10, 10, kWhite4));
    r.beginFrame(768, 1024);
    // With red writes off, white adds green and blue only, and red stays at the clear's 0.
    r.setColorMask(false, true, true, true);
    white->setPosition(50, 50);
    white->visit(r, Affine::identity(), 1);
    // The mask holds until it is set again. The same sprite is then moved and drawn once more, and
    // neither change may reach the drawing already made.
    r.setColorMask(true, true, true, true);
    white->setPosition(150, 50);
    white->visit(r, Affine::identity(), 1);
    Image screen = r.readScreen();
    EXPECT_EQ(at(screen, 50, 50), (Color4B{0, 255, 255, 255}));
    EXPECT_EQ(at(screen, 150, 50), kWhite4);
}

TEST(GlRenderer, ChangedPixelsAreUploadedAgainAndDeadTexturesFreed)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto root = Node::create();
    auto texture = solid(10, 10, kRed);
    auto sprite = spriteAt(texture, 50, 50, *root);
    EXPECT_EQ(at(stage.draw(*root), 50, 50), kRed);
    // The sprite is not touched: the same texture object gets new pixels, and the next draw must
    // notice.
    texture->setImage(solid(10, 10, kGreen)->awaitPixels());
    EXPECT_EQ(at(stage.draw(*root), 50, 50), kGreen);
    // Counted after a draw, when this texture is certainly on the device.
    size_t held = stage.renderer->deviceTextures();
    // The parent, the sprite handle and the texture handle each keep the texture alive, so all
    // three must let go before the count can fall. It falls without another frame being drawn.
    sprite->removeFromParent();
    sprite = nullptr;
    texture = nullptr;
    EXPECT_EQ(stage.renderer->deviceTextures(), held - 1);
}

TEST(GlRenderer, APictureFromAFileLetsItsPixelsGoOnceUploadedAndALaterDeviceStillDrawsIt)
{
    // The picture is loaded before any GlStage exists to install the codec.
    backends::PngCodec::install();
    Files::instance().setAssetRoot(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures");
    // A texture cached by an earlier test may already have given up its pixels; emptying the cache
    // makes this one start from the file.
    TextureCache::instance().removeAll();
    auto texture = TextureCache::instance().load("quadrants.png"); // red at the top left
    ASSERT_TRUE(texture);
    auto root = Node::create();
    // x 90..110, y 90..110; red near the top-left corner, where the clamped edge does not blend
    spriteAt(texture, 100, 100, *root)->setScale(10);
    {
        // This device is gone at the closing brace, while the cache and the handle keep the
        // texture.
        test::GlStage first;
        REQUIRE_GL(first);
        EXPECT_TRUE(test::near(at(first.draw(*root), 92, 108), kRed));
        EXPECT_FALSE(texture->holdsPixels());
    }
    test::GlStage second; // the cache outlives a device: its textures are uploaded again
    EXPECT_TRUE(test::near(at(second.draw(*root), 92, 108), kRed));
    // Size, opacity and visible box must still be right for a texture that has let its pixels go.
    EXPECT_EQ(texture->size(), (Size{2, 2}));
    EXPECT_FALSE(texture->opaque());
    EXPECT_EQ(texture->visibleBox(), (Rect{0, 0, 2, 2}));
}

TEST(GlRenderer, PicturesMadeInMemoryKeepTheirPixelsAfterTheUpload)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto root = Node::create();
    auto texture = solid(10, 10, kRed); // a text or a picture drawn by code: nothing to decode again
    spriteAt(texture, 50, 50, *root);
    // Drawn only for the upload; the picture read back is not used.
    stage.draw(*root);
    EXPECT_TRUE(texture->holdsPixels());
}

// A picture wider than the device can hold draws nothing. It is named once in the run by its
// name, though two textures bear it, and every drawing of it leaves a `missing` event, as a
// missing file does.
TEST(GlRenderer, APictureTooLargeToDrawIsNamedOnceByNameAndTracedAtEachDrawing)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    int largest = 0;
    // Needs a current GL context, so it must come after the stage.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    auto root = Node::create();
    // With a limit of 8192 the picture is 8193 wide and about 82 units at this scale: it would be
    // well on the screen if it could be drawn.
    for (int copy = 0; copy < 2; ++copy)
        spriteAt(test::solid(largest + 1, 1, kRed), 384, 512, *root)->setScale(0.01f);
    // Cleared just before the drawing, so the counts below hold only what the two draws leave.
    Trace::instance().clear();
    stage.draw(*root);
    stage.draw(*root);
    int lines = 0, missing = 0;
    for (const TraceEvent& e : Trace::instance().take()) {
        // A comparison adds 1 when it is true and 0 otherwise.
        lines += e.kind == "log" && e.name == "picture is too large to draw: solid";
        missing += e.kind == "missing" && e.name == "solid";
    }
    EXPECT_EQ(lines, 1);
    // Two sprites in each of two draws.
    EXPECT_EQ(missing, 4);
    EXPECT_EQ(stage.renderer->stats().quads, 0);
}
