// When the pictures of the screen leave memory: those off the screen are never decoded, a
// fade frees the outgoing scene's own once it hides it, the device lets go of a copy no
// frame has drawn for a while, and of a deleted one that was drawn just after a paint stroke.
// Each time, what shows on the screen stays the same.
#include <gtest/gtest.h>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes(); // the sanitizer's own count
#endif

#include "GlStage.h"
#include "engine/core/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePictures.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"

using namespace engine;
using test::at;

namespace {

const Color4B kBlack4{0, 0, 0, 255};

// Bytes of the heap in use now, the driver's storage of pictures included.
double heapMegabytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return double(__sanitizer_get_current_allocated_bytes()) / 1048576;
#else
    struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1048576;
#endif
}

class PictureMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        backends::PngCodec::install();
        Files::instance().setAssetRoot(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures");
        TextureCache::instance().removeAll();
    }
    void TearDown() override { TextureCache::instance().removeAll(); }

    // A frame as the desktop host draws it: nothing read back.
    void shown(Node& root)
    {
        stage.renderer->beginFrame(768, 1024);
        Director::prepare(root, *stage.renderer);
        root.visit(*stage.renderer, Affine::identity(), 1.0f);
        stage.renderer->finish();
    }

    // Starts the decoding as the director does before it draws, then draws.
    Image frame(Node& root)
    {
        Director::prepare(root, *stage.renderer);
        return stage.draw(root);
    }

    static Sprite* add(Node& parent, const std::string& file, Vec2 at, float scale = 1)
    {
        auto sprite = Sprite::create(file);
        sprite->setPosition(at);
        sprite->setScale(scale);
        parent.addChild(sprite);
        return sprite.get();
    }

    test::GlStage stage;
};

// The two scenes of a fade, and the switch from the first to the second as the fade makes it.
class Swap : public TransitionScene {
public:
    Swap(Handle<Scene> out, Handle<Scene> in)
    {
        out_ = std::move(out);
        in_ = std::move(in);
        in_->setVisible(false);
    }
    void toIncoming()
    {
        out_->setVisible(false);
        in_->setVisible(true);
    }
    void toOutgoing()
    {
        in_->setVisible(false);
        out_->setVisible(true);
    }
};

} // namespace

TEST_F(PictureMemory, APictureOffTheScreenOrScaledToNothingIsNotDecodedUntilItShows)
{
    REQUIRE_GL(stage);
    auto root = Node::create();
    Sprite* away = add(*root, "plum.png", {900, 512});            // right of the screen
    Sprite* folded = add(*root, "brush.png", {300, 300}, 0);      // a pop-up before it opens
    Sprite* edge = add(*root, "backdrop.png", {-20, 500});        // its right half shows
    Sprite* turned = add(*root, "quadrants.png", {400, 1030}, 8); // a corner dips in
    turned->setRotation(45);
    Image screen = frame(*root);
    EXPECT_FALSE(away->getTexture()->holdsPixels());
    EXPECT_FALSE(folded->getTexture()->holdsPixels());
    EXPECT_EQ(away->getTexture()->deviceId, 0u);
    EXPECT_NE(edge->getTexture()->deviceId, 0u);
    EXPECT_NE(turned->getTexture()->deviceId, 0u);
    EXPECT_NE(at(screen, 2, 500), kBlack4); // the half of the backdrop on the screen is drawn
    away->setPosition(384, 512);
    folded->setScale(1);
    screen = frame(*root);
    EXPECT_NE(away->getTexture()->deviceId, 0u);
    EXPECT_NE(folded->getTexture()->deviceId, 0u);
    EXPECT_NE(at(screen, 384, 512), kBlack4);
}

TEST_F(PictureMemory, AFadeFreesThePicturesTheIncomingSceneDoesNotShowOnceItHidesTheOutgoingOne)
{
    REQUIRE_GL(stage);
    auto out = Scene::create(), in = Scene::create();
    Sprite* own = add(*out, "plum.png", {200, 200});
    Sprite* shared = add(*out, "backdrop.png", {600, 800});
    add(*in, "backdrop.png", {600, 800});
    Sprite* popup = add(*in, "plum.png", {300, 300}, 0); // the same picture, not shown yet
    auto swap = make<Swap>(out, in);
    Image before = frame(*swap);
    ASSERT_NE(own->getTexture()->deviceId, 0u);
    ASSERT_NE(shared->getTexture()->deviceId, 0u);
    swap->toIncoming();
    Image after = frame(*swap);
    EXPECT_EQ(own->getTexture()->deviceId, 0u);
    EXPECT_FALSE(own->getTexture()->holdsPixels());
    EXPECT_NE(shared->getTexture()->deviceId, 0u); // the incoming scene draws it too
    EXPECT_EQ(at(after, 600, 800), at(before, 600, 800));
    EXPECT_EQ(at(after, 200, 200), kBlack4);
    popup->setScale(1); // shown now: decoded again
    EXPECT_EQ(at(frame(*swap), 300, 300), at(before, 200, 200));
    swap->toOutgoing(); // should the scene come back, its picture shows as before
    EXPECT_EQ(at(frame(*swap), 200, 200), at(before, 200, 200));
}

TEST_F(PictureMemory, TheDeviceLetsGoOfACopyThatNoFrameHasDrawnForAWhile)
{
    REQUIRE_GL(stage);
    auto root = Node::create(), empty = Node::create();
    Sprite* plum = add(*root, "plum.png", {100, 100});
    Image first = frame(*root);
    ASSERT_NE(plum->getTexture()->deviceId, 0u);
    for (unsigned long i = 0; i < backends::GlTextures::kIdleFrames - 60; ++i)
        stage.draw(*empty, 8, 8);
    EXPECT_NE(plum->getTexture()->deviceId, 0u) << "drawn not long ago";
    for (unsigned long i = 0; i < 120; ++i)
        stage.draw(*empty, 8, 8);
    EXPECT_EQ(plum->getTexture()->deviceId, 0u);
    EXPECT_EQ(at(frame(*root), 100, 100), at(first, 100, 100)); // decoded and uploaded again
    auto drawnByCode = test::solid(4, 4, {10, 20, 30, 255});    // keeps its pixels: uploaded again
    auto sprite = Sprite::createWithTexture(drawnByCode);
    sprite->setPosition(50, 50);
    root->addChild(sprite);
    frame(*root);
    for (unsigned long i = 0; i < backends::GlTextures::kIdleFrames + 60; ++i)
        stage.draw(*empty, 8, 8);
    EXPECT_EQ(drawnByCode->deviceId, 0u);
    EXPECT_TRUE(drawnByCode->holdsPixels());
    EXPECT_EQ(at(frame(*root), 50, 50), (Color4B{10, 20, 30, 255}));
}

// The cake's frames while painting: a stroke into a small canvas, the stroke into a large
// one, then the screen with a large picture (the table) under both. Once the table goes, so
// does the device's storage of it (4 MiB here), while the canvases stay.
TEST_F(PictureMemory, APictureDrawnJustAfterAStrokeLeavesTheDeviceWhenItGoes)
{
    REQUIRE_GL(stage);
    auto root = Node::create();
    auto canvas = RenderTexture::create(768, 1024);
    canvas->setPosition(384, 512);
    root->addChild(canvas, -1);
    auto stroke = RenderTexture::create(200, 200);
    stroke->setPosition(100, 100);
    root->addChild(stroke, 1);
    auto stamp = Sprite::createWithTexture(test::solid(8, 8, {255, 0, 0, 255}));
    Image before = frame(*root);
    auto paintOverATable = [&](int size) {
        auto table = Sprite::createWithTexture(test::solid(size, size, {0, 0, 255, 255}));
        table->setPosition(384, 700);
        root->addChild(table, -2);
        for (int i = 0; i < 20; ++i) {
            stamp->setPosition(float(10 * i), 100);
            stroke->begin();
            stroke->drawNode(*stamp);
            stroke->end();
            canvas->begin();
            canvas->drawNode(*stroke);
            canvas->end();
            shown(*root);
        }
        EXPECT_EQ(at(frame(*root), 384, 700 + size / 4), (Color4B{0, 0, 255, 255}));
        root->removeChild(table.get(), true);
        for (int i = 0; i < 5; ++i)
            shown(*root);
    };
    paintOverATable(16); // the driver's own first costs (its compiled shaders) come here
    double heapBefore = heapMegabytes();
    paintOverATable(1024);
    EXPECT_LT(heapMegabytes() - heapBefore, 1.0) << "the table's storage stayed on the device";
    Image after = frame(*root);
    EXPECT_EQ(at(after, 384, 700), at(before, 384, 700));
    EXPECT_EQ(at(after, 100, 100), (Color4B{255, 0, 0, 255})) << "the strokes stay";
}
