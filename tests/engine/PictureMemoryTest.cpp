// When the pictures of the screen leave memory: those off the screen are never decoded, a
// fade frees the outgoing scene's own once it hides it, the device lets go of a copy no
// frame has drawn for a while, and of a deleted one that was drawn just after a paint stroke.
// Each time, what shows on the screen stays the same.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <new>
#include <thread>
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes(); // the sanitizer's own count
#endif

#include "GlStage.h"
#include "TraceLines.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/core/Files.h"
#include "engine/core/Trace.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePictures.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/widgets/ProgressTimer.h"

using namespace engine;
using test::at;

namespace {

const Color4B kBlack4{0, 0, 0, 255};

// ThreadSanitizer replaces the allocator and keeps no figures where mallinfo2 reads them
// (it reads 0 there): under it the heap cannot be measured, and its checks are skipped.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PLUM_THREAD_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_THREAD__) || defined(PLUM_THREAD_SANITIZER)
constexpr bool kHeapMeasured = false;
#else
constexpr bool kHeapMeasured = true;
#endif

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

// Counts the decodings made on the game thread and on the workers, from the pictures loaded
// while it lives.
class DecodeThreads {
public:
    DecodeThreads() : decode_(ImageCodec::instance().decode)
    {
        onGame = onWorkers = 0;
        ImageCodec::instance().decode = [decode = decode_,
                                         game = std::this_thread::get_id()](const std::string& bytes) {
            ++(std::this_thread::get_id() == game ? onGame : onWorkers);
            return decode(bytes);
        };
    }
    ~DecodeThreads() { ImageCodec::instance().decode = decode_; }
    static inline std::atomic<int> onGame{0}, onWorkers{0};

private:
    Texture::Decode decode_;
};

// Gives the workers time (two seconds at most) to end the decodings handed to them: what a
// frame drawn next decodes then is decoded on the game thread.
void letTheWorkersFinish(const std::vector<const Texture*>& pictures)
{
    auto decoding = [&] {
        return std::any_of(pictures.begin(), pictures.end(),
                           [](const Texture* t) { return t->state() == Texture::State::Decoding; });
    };
    for (int ms = 0; ms < 2000 && decoding(); ++ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (const Texture* t : pictures)
            if (t->state() == Texture::State::Decoding)
                t->decodeAhead(); // takes in a finished one, begins none
    }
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

    // A frame of the director's running scene, read back: prepared, drawn and let go of as
    // in the game.
    Image drawn()
    {
        stage.renderer->beginFrame(768, 1024);
        Director::instance().draw(*stage.renderer);
        return stage.renderer->readScreen();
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
    EXPECT_FALSE(stage.renderer->holdsCopy(*away->getTexture()));
    EXPECT_TRUE(stage.renderer->holdsCopy(*edge->getTexture()));
    EXPECT_TRUE(stage.renderer->holdsCopy(*turned->getTexture()));
    EXPECT_NE(at(screen, 2, 500), kBlack4); // the half of the backdrop on the screen is drawn
    away->setPosition(384, 512);
    folded->setScale(1);
    screen = frame(*root);
    EXPECT_TRUE(stage.renderer->holdsCopy(*away->getTexture()));
    EXPECT_TRUE(stage.renderer->holdsCopy(*folded->getTexture()));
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
    ASSERT_TRUE(stage.renderer->holdsCopy(*own->getTexture()));
    ASSERT_TRUE(stage.renderer->holdsCopy(*shared->getTexture()));
    swap->toIncoming();
    Image after = frame(*swap);
    EXPECT_FALSE(stage.renderer->holdsCopy(*own->getTexture()));
    EXPECT_FALSE(own->getTexture()->holdsPixels());
    EXPECT_TRUE(stage.renderer->holdsCopy(*shared->getTexture())); // the incoming scene draws it too
    EXPECT_EQ(at(after, 600, 800), at(before, 600, 800));
    EXPECT_EQ(at(after, 200, 200), kBlack4);
    popup->setScale(1); // shown now: decoded again
    EXPECT_EQ(at(frame(*swap), 300, 300), at(before, 200, 200));
    swap->toOutgoing(); // should the scene come back, its picture shows again, unchanged
    EXPECT_EQ(at(frame(*swap), 200, 200), at(before, 200, 200));
}

// The driver keeps the storage of what the last frame drew until drawing begins again, even
// once it is deleted. A fade's let-go must hand it back at once: the incoming scene's
// pictures are decoded next, and the two scenes' pictures together were the peak of a
// scene change.
TEST_F(PictureMemory, AFadeHandsTheOutgoingScenesStorageBackBeforeTheIncomingOneIsDecoded)
{
    REQUIRE_GL(stage);
    auto out = Scene::create(), in = Scene::create();
    auto table = Sprite::createWithTexture(test::solid(1024, 1024, {0, 0, 255, 255})); // 4 MiB on the device
    table->setPosition(384, 512);
    out->addChild(table);
    add(*out, "brush.png", {600, 800}); // drawn last: the one the driver keeps bound
    add(*in, "plum.png", {200, 200});
    auto swap = make<Swap>(out, in);
    shown(*swap);
    shown(*swap); // the driver's own first costs come before
    swap->toIncoming();
    stage.renderer->beginFrame(768, 1024);
    double before = heapMegabytes();
    FramePictures incoming = Director::prepare(*swap, *stage.renderer);
    if (kHeapMeasured) {
        EXPECT_GT(before - heapMegabytes(), 3.5) << "the table's storage stays until the frame is drawn";
    }
    EXPECT_EQ(incoming.pictures().size(), 1u);
    swap->visit(*stage.renderer, Affine::identity(), 1.0f);
    EXPECT_NE(at(stage.renderer->readScreen(), 200, 200), kBlack4);
}

TEST_F(PictureMemory, TheDeviceLetsGoOfACopyThatNoFrameHasDrawnForAWhile)
{
    REQUIRE_GL(stage);
    auto root = Node::create(), empty = Node::create();
    Sprite* plum = add(*root, "plum.png", {100, 100});
    Image first = frame(*root);
    ASSERT_TRUE(stage.renderer->holdsCopy(*plum->getTexture()));
    for (unsigned long i = 0; i < Texture::kIdleFrames - 60; ++i)
        stage.draw(*empty, 8, 8);
    EXPECT_TRUE(stage.renderer->holdsCopy(*plum->getTexture())) << "drawn not long ago";
    for (unsigned long i = 0; i < 120; ++i)
        stage.draw(*empty, 8, 8);
    EXPECT_FALSE(stage.renderer->holdsCopy(*plum->getTexture()));
    EXPECT_EQ(at(frame(*root), 100, 100), at(first, 100, 100)); // decoded and uploaded again
    auto drawnByCode = test::solid(4, 4, {10, 20, 30, 255});    // keeps its pixels: uploaded again
    auto sprite = Sprite::createWithTexture(drawnByCode);
    sprite->setPosition(50, 50);
    root->addChild(sprite);
    frame(*root);
    for (unsigned long i = 0; i < Texture::kIdleFrames + 60; ++i)
        stage.draw(*empty, 8, 8);
    EXPECT_FALSE(stage.renderer->holdsCopy(*drawnByCode));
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
    if (kHeapMeasured) {
        EXPECT_LT(heapMegabytes() - heapBefore, 1.0) << "the table's storage stays on the device";
    }
    Image after = frame(*root);
    EXPECT_EQ(at(after, 384, 700), at(before, 384, 700));
    EXPECT_EQ(at(after, 100, 100), (Color4B{255, 0, 0, 255})) << "the strokes stay";
}

// A picture whose pixels went (the device let go of it, or a fade did) is decoded again on
// the workers, handed over before the frame that shows it, not in its drawing.
TEST_F(PictureMemory, APictureDecodedAgainIsDecodedOnAWorker)
{
    REQUIRE_GL(stage);
    DecodeThreads threads;
    auto root = Node::create();
    Texture* plum = add(*root, "plum.png", {100, 100})->getTexture();
    letTheWorkersFinish(Director::prepare(*root, *stage.renderer).pictures());
    Image first = stage.draw(*root);
    ASSERT_EQ(plum->state(), Texture::State::OnDevice);
    stage.renderer->freeDeviceCopy(*plum, false);
    EXPECT_EQ(plum->state(), Texture::State::FileOnly);
    FramePictures shown = Director::prepare(*root, *stage.renderer);
    EXPECT_NE(plum->state(), Texture::State::FileOnly) << "not handed to the workers before the frame";
    letTheWorkersFinish(shown.pictures());
    EXPECT_EQ(at(stage.draw(*root), 100, 100), at(first, 100, 100));
    EXPECT_EQ(threads.onWorkers, 2);
    EXPECT_EQ(threads.onGame, 0);
}

// The curtain of the first level: a looped animation whose frames the device lets go of
// between two loops. Each next frame is decoded on the workers while the one before it shows,
// in the second loop as in the first.
TEST_F(PictureMemory, ALoopedAnimationsNextFrameIsReadyBeforeItShowsInEveryLoop)
{
    REQUIRE_GL(stage);
    DecodeThreads threads;
    auto root = Node::create();
    auto curtain = Sprite::create("backdrop.png");
    curtain->setPosition(384, 512);
    root->addChild(curtain);
    letTheWorkersFinish(Director::prepare(*root, *stage.renderer).pictures());
    stage.draw(*root);
    const std::vector<std::string> files = {"plum.png", "brush.png", "quadrants.png"};
    auto frames = animate(files, 0.2f);
    std::vector<const Texture*> pictures;
    for (const auto& file : files)
        pictures.push_back(TextureCache::instance().find(file).get());
    frames->startWithTarget(curtain.get());
    auto step = [&](float t) {
        frames->update(t);
        EXPECT_NE(curtain->getTexture()->state(), Texture::State::FileOnly) << "not decoded ahead, at " << t;
        letTheWorkersFinish(pictures); // the frame's time on the screen
        frame(*root);
    };
    for (int loop = 0; loop < 2; ++loop) {
        if (loop == 1) {
            for (const Texture* picture : pictures) // the device lets go of those the last frame hides
                if (picture != curtain->getTexture())
                    stage.renderer->freeDeviceCopy(*picture, false);
            step(0.9f);
            frames->startWithTarget(curtain.get()); // the loop begins again
        }
        for (float t : {0.0f, 0.34f, 0.67f})
            step(t);
        for (const Texture* picture : pictures)
            EXPECT_EQ(picture->state(), Texture::State::OnDevice) << picture->name() << " in loop " << loop;
    }
    EXPECT_EQ(threads.onWorkers, 6); // the backdrop, each frame, the first two again
    EXPECT_EQ(threads.onGame, 0);
}

// The progress bar draws its sprite's picture itself, as no other node does: the walk of what
// a frame draws finds it all the same.
TEST_F(PictureMemory, TheProgressBarsPictureIsDecodedBeforeItsFirstFrame)
{
    REQUIRE_GL(stage);
    DecodeThreads threads;
    auto root = Node::create();
    auto bar = ProgressTimer::create(Sprite::create("quadrants.png"));
    bar->setScale(50);
    bar->setPosition(384, 512);
    bar->setPercentage(100);
    root->addChild(bar);
    FramePictures shown = Director::prepare(*root, *stage.renderer);
    Texture* picture = TextureCache::instance().find("quadrants.png").get();
    EXPECT_EQ(shown.pictures(), std::vector<const Texture*>{picture});
    EXPECT_NE(picture->state(), Texture::State::FileOnly) << "not handed to the workers before the frame";
    letTheWorkersFinish(shown.pictures());
    EXPECT_NE(at(stage.draw(*root), 384, 512), kBlack4);
    EXPECT_EQ(threads.onWorkers, 1);
    EXPECT_EQ(threads.onGame, 0);
}

// A scene whose pictures together are larger than the budget of pixels decoded ahead, shown
// again once the device has let go of them: no more than the budget is decoded again before
// the frame, the rest is handed over as the drawing uploads the first, and every one shows.
TEST_F(PictureMemory, ThePixelsDecodedAgainAheadAndNotUploadedStayWithinTheBudget)
{
    REQUIRE_GL(stage);
    const std::vector<Color4B> colours = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    auto scene = Scene::create();
    std::vector<Handle<Texture>> pictures;
    for (size_t i = 0; i < colours.size(); ++i) {
        auto decode = [c = colours[i]](const std::string&) -> std::optional<Image> {
            Image image{1024, 1024, std::vector<uint8_t>(size_t(1024) * 1024 * 4)};
            for (size_t p = 0; p < image.rgba.size(); p += 4)
                std::copy_n(&c.r, 4, &image.rgba[p]);
            return image;
        };
        pictures.push_back(make<Texture>("part" + std::to_string(i), 1024, 1024, "bytes", decode));
        auto sprite = Sprite::createWithTexture(pictures.back());
        sprite->setScale(0.25f);
        sprite->setPosition(100 + 180 * float(i), 512);
        scene->addChild(sprite);
    }
    ASSERT_GT(long(colours.size()) * 1024 * 1024, Texture::kAheadBudget);
    Director::instance().runWithScene(scene);
    Director::instance().step(0);
    drawn();
    for (auto& picture : pictures)
        stage.renderer->freeDeviceCopy(*picture, false);
    Director::prepare(*scene, *stage.renderer);
    EXPECT_GT(Texture::pixelsAhead(), 0);
    EXPECT_LE(Texture::pixelsAhead(), Texture::kAheadBudget);
    Image screen = drawn();
    Director::instance().end();
    for (size_t i = 0; i < colours.size(); ++i) {
        EXPECT_EQ(pictures[i]->state(), Texture::State::OnDevice) << i;
        EXPECT_EQ(at(screen, 100 + 180 * int(i), 512), colours[i]) << i;
    }
    EXPECT_EQ(Texture::pixelsAhead(), 0);
}

// A picture covered for a while (by a fade's veil, a pop-up's backdrop) keeps the pixels
// decoded for it: the frame that uncovers it draws it without decoding it again. One covered
// for good (a hit area under the backdrop) lets them go after as long as the device keeps a
// copy that no frame draws.
TEST_F(PictureMemory, APictureHiddenUnderAnOpaqueOneIsReadyWhenItShowsAndFreedWhenItNeverDoes)
{
    REQUIRE_GL(stage);
    DecodeThreads threads;
    auto scene = Scene::create();
    Texture* plum = add(*scene, "plum.png", {300, 300})->getTexture();
    Texture* brush = add(*scene, "brush.png", {600, 600})->getTexture();
    Sprite* cover = add(*scene, "backdrop.png", {300, 300}, 4); // opaque, 192 x 256 over the plum
    add(*scene, "backdrop.png", {600, 600}, 2);                 // over the brush, for good
    Director::instance().runWithScene(scene);
    Director::instance().step(0);
    drawn(); // the scene's first frame decodes them all
    int decodings = threads.onGame + threads.onWorkers;
    drawn();
    cover->setVisible(false);
    Image screen = drawn();
    EXPECT_EQ(threads.onGame + threads.onWorkers, decodings) << "decoded again";
    EXPECT_NE(at(screen, 300, 300), kBlack4);
    EXPECT_EQ(plum->state(), Texture::State::OnDevice);
    EXPECT_TRUE(brush->holdsPixels());
    for (unsigned long frame = 4; frame <= Texture::kIdleFrames; ++frame) // three drawn above
        drawn();
    EXPECT_TRUE(brush->holdsPixels());
    drawn();
    EXPECT_EQ(brush->state(), Texture::State::FileOnly);
    drawn();
    Director::instance().end();
    EXPECT_EQ(threads.onGame + threads.onWorkers, decodings) << "decoded ahead again while still hidden";
}

namespace {

// A picture from a "file" (it must outlive the picture's decodings) whose decoding paints it
// one colour, counts itself (and those made on the thread that made it, the game's) and,
// while `failing`, runs out of memory; `slow` makes it take that long.
struct PaintedFile {
    explicit PaintedFile(Color4B colour, int size = 64) : colour(colour), size(size) {}
    Handle<Texture> texture(const std::string& name)
    {
        return make<Texture>(name, size, size, "bytes", [this](const std::string&) -> std::optional<Image> {
            ++decodings;
            onGame += std::this_thread::get_id() == game;
            auto took = slow;
            bool fail = failing;
            Image image{size, size, std::vector<uint8_t>(size_t(size) * size * 4)};
            for (size_t p = 0; p < image.rgba.size(); p += 4)
                std::copy_n(&colour.r, 4, &image.rgba[p]);
            ++ended; // the last it reads of this: see awaitTheWorkers
            std::this_thread::sleep_for(took);
            if (fail)
                throw std::bad_alloc();
            return image;
        });
    }
    // Returns once every decoding begun has read all it reads of this (an abandoned one too).
    void awaitTheWorkers() const
    {
        while (ended < decodings)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Color4B colour;
    int size;
    std::atomic<int> decodings{0}, onGame{0}, ended{0};
    std::thread::id game = std::this_thread::get_id();
    std::atomic<bool> failing{false};
    std::chrono::milliseconds slow{0};
};

} // namespace

// What is decoded ahead outside the walk of a frame (a rig's page as it loads) and an
// animation running in a hidden pop-up: the pop-up's frames are not decoded while it is
// hidden, and the page lets its pixels go once no frame has drawn it for a while.
TEST_F(PictureMemory, PicturesDecodedAheadThatNoFrameDrawsGoAndAHiddenAnimationDecodesNothing)
{
    REQUIRE_GL(stage);
    PaintedFile painted({200, 40, 40, 255}, 512);
    auto scene = Scene::create();
    add(*scene, "backdrop.png", {384, 512});
    auto popup = Node::create();
    popup->setVisible(false);
    scene->addChild(popup);
    std::vector<Handle<Texture>> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(painted.texture("frame" + std::to_string(i)));
    auto dancer = Sprite::createWithTexture(frames[0]);
    dancer->setPosition(384, 512);
    popup->addChild(dancer);
    dancer->runAction(repeatForever(make<Animate>(frames, 0.1, false)));
    PaintedFile pageFile({0, 0, 0, 255});
    Handle<Texture> page = pageFile.texture("page");
    page->decodeAhead();   // as a rig does when it loads
    page->awaitDecoding(); // a loaded machine's workers may take a while; it counts from here
    Director::instance().runWithScene(scene);
    Director::instance().step(0);
    long mostAhead = 0;
    for (unsigned long frame = 0; frame <= Texture::kIdleFrames + 1; ++frame) {
        Director::instance().step(1.0 / 60);
        drawn();
        mostAhead = std::max(mostAhead, Texture::pixelsAhead());
    }
    EXPECT_EQ(painted.decodings, 0) << "frames of a hidden animation decoded";
    EXPECT_LE(mostAhead, Texture::kAheadBudget);
    EXPECT_EQ(page->state(), Texture::State::FileOnly) << "a page no frame drew kept its pixels";
    Director::instance().end();
}

// Pixels the game reads (a hit mask) are its own: they do not close the budget of pixels
// decoded ahead, so a drawn picture's later decoding is still handed over before the frame.
TEST_F(PictureMemory, PixelsReadForAHitMaskLeaveTheBudgetOfPixelsAheadOpen)
{
    REQUIRE_GL(stage);
    auto root = Node::create();
    Texture* plum = add(*root, "plum.png", {100, 100})->getTexture();
    frame(*root);
    ASSERT_EQ(plum->state(), Texture::State::OnDevice);
    PaintedFile hitAreaFile({0, 0, 0, 255}, 1300);
    Handle<Texture> hitArea = hitAreaFile.texture("hit area");
    EXPECT_FALSE(hitArea->awaitPixels().empty());
    stage.renderer->freeDeviceCopy(*plum, false);
    Director::prepare(*root, *stage.renderer);
    EXPECT_NE(plum->state(), Texture::State::FileOnly) << "held back: the budget is spent";
    EXPECT_LE(Texture::pixelsAhead(), Texture::kAheadBudget);
}

// Letting go of a picture whose decoding is queued or under way never waits for it: a queued
// one is cancelled, a running one abandoned, and the pixels are decoded when next needed.
TEST_F(PictureMemory, LettingGoOfAPictureThatIsDecodingNeitherWaitsNorDecodesOnTheGameThread)
{
    PaintedFile painted({10, 200, 10, 255});
    painted.slow = std::chrono::milliseconds(300);
    for (int beganMs : {0, 50}) { // queued or just taken, then surely running
        Handle<Texture> picture = painted.texture("slow");
        picture->decodeAhead();
        std::this_thread::sleep_for(std::chrono::milliseconds(beganMs));
        auto start = std::chrono::steady_clock::now();
        picture->releasePixels();
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::milliseconds(100)) << "after " << beganMs << " ms";
        EXPECT_EQ(picture->state(), Texture::State::FileOnly);
        EXPECT_EQ(Texture::pixelsAhead(), 0);
    }
    EXPECT_EQ(painted.onGame, 0);
    painted.awaitTheWorkers(); // an abandoned decoding still reads `painted`
}

// The fade's walk of the outgoing scene sees each sprite's picture on show; an animation's
// other frames, shown earlier and still on the device, go with it.
TEST_F(PictureMemory, AFadeLetsGoOfEveryFrameOfTheOutgoingScenesAnimation)
{
    REQUIRE_GL(stage);
    auto out = Scene::create(), in = Scene::create();
    add(*in, "backdrop.png", {384, 512});
    const std::vector<std::string> files = {"plum.png", "brush.png", "quadrants.png", "backdrop.png"};
    auto curtain = add(*out, files[0], {300, 300});
    auto frames = animate(files, 0.25f);
    frames->startWithTarget(curtain);
    auto swap = make<Swap>(out, in);
    for (float t : {0.0f, 0.3f, 0.55f, 0.8f}) {
        frames->update(t);
        frame(*swap);
    }
    for (const auto& file : files)
        ASSERT_TRUE(stage.renderer->holdsCopy(*TextureCache::instance().find(file))) << file;
    swap->toIncoming();
    frame(*swap);
    for (const auto& file : {"plum.png", "brush.png", "quadrants.png"})
        EXPECT_FALSE(stage.renderer->holdsCopy(*TextureCache::instance().find(file))) << file << " stays";
    EXPECT_TRUE(stage.renderer->holdsCopy(*TextureCache::instance().find("backdrop.png")));
    frames->stop();
}

// Only a first decoding that fails says the file is bad. A later one (memory running out)
// names its reason, keeps the measures and the bytes, lets the device's copy go as before,
// and the picture is decoded again when next needed.
TEST_F(PictureMemory, ALaterDecodingThatFailsLeavesThePictureWholeForTheNextOne)
{
    REQUIRE_GL(stage);
    PaintedFile painted({30, 60, 220, 255});
    Handle<Texture> picture = painted.texture("table");
    auto root = Node::create();
    auto sprite = Sprite::createWithTexture(picture);
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    frame(*root);
    ASSERT_EQ(picture->state(), Texture::State::OnDevice);
    test::logLines();
    painted.failing = true;
    EXPECT_TRUE(picture->awaitPixels().rgba.empty());
    EXPECT_EQ(picture->state(), Texture::State::OnDevice);
    EXPECT_TRUE(picture->opaque());
    EXPECT_EQ(test::logLines(), std::vector<std::string>{"picture cannot be decoded now (std::bad_alloc): table"});
    stage.renderer->freeDeviceCopy(*picture, false);
    EXPECT_FALSE(stage.renderer->holdsCopy(*picture));
    painted.failing = false;
    EXPECT_EQ(at(frame(*root), 100, 100), painted.colour);
    EXPECT_EQ(picture->state(), Texture::State::OnDevice);
}

// A picture read while the device holds it is both in memory and on the device, and frames
// that draw the device's copy count as drawn: 301 of them let neither its pixels nor its
// decoding ahead go.
TEST_F(PictureMemory, APictureReadWhileTheDeviceHoldsItIsDecodedAndOnTheDevice)
{
    REQUIRE_GL(stage);
    auto scene = Scene::create();
    Texture* plum = add(*scene, "plum.png", {100, 100})->getTexture();
    Director::instance().runWithScene(scene);
    Director::instance().step(0);
    Image first = drawn();
    ASSERT_EQ(plum->state(), Texture::State::OnDevice);
    EXPECT_FALSE(plum->awaitPixels().empty()); // a stamp read for the paint
    EXPECT_EQ(plum->state(), Texture::State::DecodedOnDevice);
    for (unsigned long frame = 0; frame <= Texture::kIdleFrames; ++frame)
        drawn();
    EXPECT_TRUE(stage.renderer->holdsCopy(*plum));
    EXPECT_EQ(plum->state(), Texture::State::DecodedOnDevice);
    plum->releasePixels();
    EXPECT_EQ(plum->state(), Texture::State::OnDevice);
    stage.renderer->freeDeviceCopy(*plum, false);
    EXPECT_EQ(plum->state(), Texture::State::FileOnly);
    Director::prepare(*scene, *stage.renderer);
    EXPECT_NE(plum->state(), Texture::State::FileOnly) << "no longer decoded ahead";
    EXPECT_EQ(at(drawn(), 100, 100), at(first, 100, 100));
    Director::instance().end();
}
