#include <gtest/gtest.h>

#include <filesystem>

#include "../FullDisk.h"
#include "GlStage.h"
#include "engine/core/Files.h"
#include "engine/render/RenderTexture.h"

using namespace engine;
using test::solid;

namespace {

// A disc of full alpha, radius 8, in a 20 x 20 clear picture: a stamp.
Handle<Texture> disc()
{
    Image image{20, 20, std::vector<uint8_t>(20 * 20 * 4, 0)};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (std::hypot(x + 0.5 - 10, y + 0.5 - 10) <= 8)
                std::fill_n(image.pixel(x, y), 4, 255);
    return make<Texture>("disc", std::move(image));
}

Handle<Sprite> placed(Handle<Texture> texture, float x, float y)
{
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(x, y);
    return sprite;
}

std::string scratchFolder()
{
    auto folder = std::filesystem::temp_directory_path() / ("plum-rt-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

} // namespace

// Painting as the cake is painted: stamps lay alpha (colour masked out), a fill drawn with
// the destination-alpha blend takes colour only where they did.
TEST(RenderTexture, DestinationAlphaFillShowsOnlyWhereStampsLaidAlpha)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto canvas = RenderTexture::create(100, 100);
    canvas->setPosition(384, 512); // lower-left corner at (334, 462)
    auto stamp = placed(disc(), 30, 30);
    auto fill = placed(solid(100, 100, {0, 255, 0, 255}), 50, 50);
    fill->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
    canvas->begin();
    stage.renderer->setColorMask(false, false, false, true);
    canvas->drawNode(*stamp);
    stage.renderer->setColorMask(true, true, true, true);
    canvas->drawNode(*fill);
    canvas->end();
    Image pixels = canvas->newImage();
    EXPECT_EQ(test::at(pixels, 30, 30), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(test::at(pixels, 80, 80), (Color4B{0, 0, 0, 0}));

    auto scene = Node::create();
    scene->addChild(placed(solid(768, 1024, {0, 0, 255, 255}), 384, 512));
    scene->addChild(canvas);
    Image screen = stage.draw(*scene);
    EXPECT_EQ(test::at(screen, 334 + 30, 462 + 30), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(test::at(screen, 334 + 80, 462 + 80), (Color4B{0, 0, 255, 255}));
}

TEST(RenderTexture, ClearsAndNestedCanvasesKeepTheirOwnDrawing)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto outer = RenderTexture::create(50, 50), inner = RenderTexture::create(50, 50);
    auto red = placed(solid(10, 10, {255, 0, 0, 255}), 10, 10), blue = placed(solid(10, 10, {0, 0, 255, 255}), 40, 40);
    outer->beginWithClear(1, 1, 1, 0.5f);
    inner->begin();
    inner->drawNode(*red);
    inner->end();
    outer->drawNode(*blue);
    outer->end();
    Image o = outer->newImage(), i = inner->newImage();
    EXPECT_TRUE(test::near(test::at(o, 10, 10), {128, 128, 128, 128})) << test::at(o, 10, 10);
    EXPECT_EQ(test::at(o, 40, 40), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(test::at(i, 10, 10), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(test::at(i, 40, 40), (Color4B{0, 0, 0, 0}));
    inner->clear(0, 0, 0, 0);
    EXPECT_EQ(test::at(inner->newImage(), 10, 10), (Color4B{0, 0, 0, 0}));
}

// As the share picture is saved: RGB, upright, beside an earlier one that a failed write
// leaves whole.
TEST(RenderTexture, SavesAnUprightPngAndAFailedSaveKeepsTheOldFile)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto canvas = RenderTexture::create(40, 20);
    canvas->begin();
    canvas->drawNode(*placed(solid(40, 10, {255, 0, 0, 255}), 20, 15)); // the top half
    canvas->drawNode(*placed(solid(40, 10, {0, 0, 255, 255}), 20, 5));
    canvas->end();
    std::string folder = scratchFolder();
    Files::instance().setWritablePath(folder);
    ASSERT_TRUE(canvas->saveToFile("Image_Save.png", false));
    auto bytes = Files::readFile(folder + "Image_Save.png");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(static_cast<int>((*bytes)[25]), 2) << "colour type: RGB";
    auto saved = backends::PngCodec::decode(*bytes);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->width, 40);
    EXPECT_EQ(test::at(*saved, 5, 19), (Color4B{255, 0, 0, 255})); // first row
    EXPECT_EQ(test::at(*saved, 5, 0), (Color4B{0, 0, 255, 255}));

    {
        test::FullDisk disk(100); // room for the start of the picture only
        EXPECT_FALSE(canvas->saveToFile(folder + "Image_Save.png", true));
    }
    EXPECT_EQ(Files::readFile(folder + "Image_Save.png"), bytes);
    EXPECT_FALSE(canvas->saveToFile(folder + "missing/Image_Save.png", false));
    std::filesystem::remove_all(folder);
}

// The writable folder is joined to a name once, whether it is given whole or relative to the
// working folder; with none, nothing is written, least of all into the working folder.
TEST(RenderTexture, ANameIsSavedInTheWritableFolderAndNowhereElse)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto canvas = RenderTexture::create(4, 4);
    std::string folder = scratchFolder();
    std::filesystem::create_directory(folder + "d1");
    auto working = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Files::instance().setWritablePath("d1");
    EXPECT_TRUE(canvas->saveToFile("picture.png", false));
    Files::instance().setWritablePath("");
    EXPECT_FALSE(canvas->saveToFile("nowhere.png", false));
    std::filesystem::current_path(working);
    EXPECT_TRUE(std::filesystem::exists(folder + "d1/picture.png"));
    EXPECT_FALSE(std::filesystem::exists(folder + "nowhere.png"));
    std::filesystem::remove_all(folder);
}

TEST(RenderTexture, WithoutADeviceStaysClearAndDoesNotFail)
{
    ASSERT_EQ(Renderer::device(), nullptr);
    auto canvas = RenderTexture::create(8, 4);
    canvas->beginWithClear(1, 0, 0, 1);
    canvas->drawNode(*placed(solid(4, 4, {255, 0, 0, 255}), 2, 2));
    canvas->end();
    canvas->clear(0, 1, 0, 1);
    Image image = canvas->newImage();
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 4);
    EXPECT_TRUE(std::all_of(image.rgba.begin(), image.rgba.end(), [](uint8_t b) { return b == 0; }));
    NullRenderer null;
    canvas->visit(null, Affine::identity(), 1);
    EXPECT_EQ(null.quads, 0) << "a clear canvas draws nothing";
}

// The canvas's sprite draws only the box painted since the last clear: the screen is the one
// the whole canvas gives, at a whole pixel and between pixels; a clear canvas draws nothing.
TEST(RenderTexture, ShowsOnlyWhatWasDrawnAndTheScreenStaysTheSame)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto canvas = RenderTexture::create(300, 200);
    auto scene = Node::create();
    scene->addChild(placed(solid(768, 1024, {0, 0, 255, 255}), 384, 512));
    scene->addChild(canvas);
    auto quadsDrawn = [&] {
        stage.renderer->resetStats();
        stage.draw(*scene);
        return stage.renderer->stats().quads;
    };
    EXPECT_EQ(quadsDrawn(), 1) << "only the backdrop";
    auto fill = placed(solid(300, 200, {0, 255, 0, 255}), 150, 100);
    fill->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
    canvas->begin();
    canvas->drawNode(*fill); // through alpha that is not there yet: still clear
    canvas->end();
    EXPECT_EQ(quadsDrawn(), 1);

    canvas->begin();
    canvas->drawNode(*placed(disc(), 40, 150));
    canvas->drawNode(*placed(solid(7, 5, {100, 50, 0, 128}), 90.5f, 120.25f));
    canvas->end();
    EXPECT_EQ(canvas->getTexture()->visibleBox(), (Rect{30, 116, 65, 44}));
    for (Vec2 at : {Vec2{384, 512}, Vec2{384.5f, 512.25f}}) {
        canvas->setPosition(at);
        Image trimmed = stage.draw(*scene);
        Rect drawn = canvas->getTexture()->visibleBox();
        canvas->getTexture()->setDrawnBox({0, 0, 300, 200});
        EXPECT_EQ(stage.draw(*scene).rgba, trimmed.rgba) << at.x;
        canvas->getTexture()->setDrawnBox(drawn);
    }
    canvas->clear(0, 0, 0, 0);
    EXPECT_EQ(quadsDrawn(), 1);
    canvas->clear(1, 1, 1, 0.5f);
    EXPECT_EQ(canvas->getTexture()->visibleBox(), (Rect{0, 0, 300, 200}));
}

// A fill through the stamps' alpha is cut to the box painted so far: the canvas is the very
// one an uncut fill leaves, for soft stamps and a fill that lies between pixels; through a
// clear canvas it draws nothing.
TEST(RenderTexture, AFillThroughTheStampsIsCutToThePaintedBoxAndLeavesTheSamePixels)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    Image soft{16, 16, std::vector<uint8_t>(16 * 16 * 4, 0)};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            std::fill_n(soft.pixel(x, y), 4,
                        static_cast<uint8_t>(std::max(0.0, 255 - 32 * std::hypot(x - 7.5, y - 7.5))));
    auto stampPicture = make<Texture>("soft", std::move(soft));
    auto fill = placed(solid(200, 150, {200, 40, 90, 255}), 100.3f, 75.6f);
    fill->setScale(1.02f);
    fill->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
    auto painted = [&](bool cut) {
        auto canvas = RenderTexture::create(200, 150);
        canvas->begin();
        canvas->drawNode(*fill);
        for (Vec2 at : {Vec2{60.5f, 40.25f}, Vec2{70.75f, 44}, Vec2{130, 100.5f}}) {
            canvas->drawNode(*placed(stampPicture, at.x, at.y));
            Rect box = canvas->getTexture()->visibleBox();
            if (!cut)
                canvas->getTexture()->setDrawnBox({0, 0, 200, 150});
            canvas->drawNode(*fill);
            canvas->getTexture()->setDrawnBox(box);
        }
        canvas->end();
        return canvas->newImage();
    };
    stage.renderer->resetStats();
    Image cut = painted(true);
    EXPECT_EQ(stage.renderer->stats().quads, 6) << "the first fill, through a clear canvas, is not drawn";
    EXPECT_EQ(cut.rgba, painted(false).rgba);
    EXPECT_NE(test::at(cut, 60, 40).a, 0) << "the paint is there";
}
