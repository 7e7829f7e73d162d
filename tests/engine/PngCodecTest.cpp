#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "../FullDisk.h"
#include "TraceLines.h"
#include "engine/actions/Actions.h"
#include "engine/backends/PngCodec.h"
#include "engine/core/Files.h"
#include "engine/core/Trace.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FramePictures.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

std::string fixture(const std::string& name) { return std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures/" + name; }

// Counts the codec's decodings, on any thread, while it lives, and then puts its decoder back.
// The count is shared with the decoder it installs: a texture keeps its decoder.
class CountedDecodings {
public:
    CountedDecodings() : decode_(ImageCodec::instance().decode)
    {
        ImageCodec::instance().decode = [decode = decode_, count = count_](const std::string& bytes) {
            ++*count;
            return decode(bytes);
        };
    }
    ~CountedDecodings() { ImageCodec::instance().decode = decode_; }
    CountedDecodings(const CountedDecodings&) = delete;
    CountedDecodings& operator=(const CountedDecodings&) = delete;
    int count() const { return *count_; }
    void reset() { *count_ = 0; }

private:
    std::function<std::optional<Image>(const std::string&)> decode_;
    std::shared_ptr<std::atomic<int>> count_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace

TEST(PngCodec, DecodesToPremultipliedPixelsTopRowFirst)
{
    auto image = backends::PngCodec::decode(*Files::readFile(fixture("quadrants.png")));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 2);
    ASSERT_EQ(image->height, 2);
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0, 255, 255, 255, 255};
    EXPECT_EQ(image->rgba, expected);
}

TEST(PngCodec, RefusesWhatIsNoPictureOrTooLargeToDraw)
{
    EXPECT_FALSE(backends::PngCodec::decode(""));
    EXPECT_FALSE(backends::PngCodec::decode("not a picture at all"));
    EXPECT_FALSE(backends::PngCodec::decode(*Files::readFile(fixture("corrupt.png"))));
    std::string huge = *Files::readFile(fixture("quadrants.png"));
    huge[16] = 0x7f; // the header now claims a width of about two thousand million
    EXPECT_FALSE(backends::PngCodec::decode(huge));
}

TEST(PngCodec, AlphaSurvivesASaveAndLoad)
{
    Image image{2, 1, {100, 50, 0, 128, 10, 20, 30, 255}};
    auto path = (std::filesystem::temp_directory_path() / ("plum-png-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(backends::PngCodec::save(image, path, true));
    auto back = backends::PngCodec::decode(*Files::readFile(path));
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    for (size_t i = 0; i < image.rgba.size(); ++i)
        EXPECT_NEAR(back->rgba[i], image.rgba[i], 1) << i;
    EXPECT_FALSE(backends::PngCodec::save(Image{}, path, true));
}

TEST(PngCodec, ABadPictureGivesOneErrorLineAndABlankSprite)
{
    backends::PngCodec::install();
    Files::instance().setAssetRoot(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures");
    TextureCache::instance().removeAll();
    Trace::instance().clear();
    auto first = Sprite::create("corrupt.png");
    auto second = Sprite::create("corrupt.png");
    EXPECT_EQ(test::logLines(), std::vector<std::string>{"picture cannot be read: corrupt.png"});
    EXPECT_EQ(first->getContentSize(), (Size{0, 0}));
    NullRenderer renderer;
    first->visit(renderer, Affine::identity(), 1);
    EXPECT_EQ(renderer.quads, 0);
    auto good = Sprite::create("plum.png");
    EXPECT_EQ(good->getContentSize(), (Size{64, 64}));
}

// A full or nearly full disk: no room at all (a file of 0 bytes) or room for part of the
// picture (a PNG cut off before its end). Each save fails, and the earlier picture is whole
// with nothing left beside it.
TEST(PngCodec, AFullDiskFailsTheSaveAndKeepsTheEarlierPicture)
{
    auto folder = std::filesystem::temp_directory_path() / ("plum-png-full-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string path = (folder / "Image_Save.png").string();
    Image earlier{2, 1, {100, 50, 0, 255, 10, 20, 30, 255}};
    ASSERT_TRUE(backends::PngCodec::save(earlier, path, false));
    std::string before = *Files::readFile(path);
    Image later{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
    for (size_t i = 0; i < later.rgba.size(); ++i)
        later.rgba[i] = static_cast<uint8_t>(i * 7919 % 251); // noise, so that it packs poorly
    for (rlim_t room : {rlim_t(0), rlim_t(200)}) {
        SCOPED_TRACE(room);
        bool saved = true;
        {
            test::FullDisk disk(room);
            ASSERT_TRUE(disk.ok());
            saved = backends::PngCodec::save(later, path, false);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(Files::readFile(path), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "a temporary file is left";
    }
    std::filesystem::remove_all(folder);
}

namespace {

// Straight RGBA8 through SDL2_image, premultiplied as (c * a + 127) / 255: the reference that
// the game's own reader matches pixel for pixel.
std::optional<Image> decodedThroughSdlImage(const std::string& bytes)
{
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Image image{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* in = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int i = 0; i < rgba->w * 4; i += 4)
            for (int c = 0; c < 4; ++c)
                image.pixel(0, y)[i + c] = c == 3 ? in[i + 3] : uint8_t((in[i + c] * in[i + 3] + 127) / 255);
    }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

TEST(PngCodec, EveryPictureOfTheGameDecodesToThePixelsItAlwaysHad)
{
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(PLUM_SOURCE_DIR) + "/assets")) {
        if (entry.path().extension() != ".png")
            continue;
        std::string bytes = *Files::readFile(entry.path().string());
        auto ours = backends::PngCodec::decode(bytes);
        auto before = decodedThroughSdlImage(bytes);
        ASSERT_TRUE(ours && before) << entry.path();
        EXPECT_EQ(backends::PngCodec::wholeSize(bytes), (std::pair{before->width, before->height})) << entry.path();
        EXPECT_EQ(ours->width, before->width) << entry.path();
        EXPECT_TRUE(ours->rgba == before->rgba) << entry.path();
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
}

TEST(PngCodec, OnlyAWholeFileHasASizeBeforeDecoding)
{
    std::string good = *Files::readFile(fixture("plum.png"));
    EXPECT_EQ(backends::PngCodec::wholeSize(good), (std::pair{64, 64}));
    std::string flipped = good;
    flipped[good.size() / 2] ^= 1; // a checksum no longer matches
    std::string noEnd = good.substr(0, good.size() - 12);
    for (const std::string& bytes : {std::string(), std::string("not a picture"),
                                     *Files::readFile(fixture("corrupt.png")), flipped, noEnd, good.substr(0, 40)})
        EXPECT_FALSE(backends::PngCodec::wholeSize(bytes)) << bytes.size();
}

namespace {

uint32_t crc(const std::string& bytes)
{
    uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

std::string chunk(const std::string& type, const std::string& data)
{
    auto word = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
    };
    return word(uint32_t(data.size())) + type + data + word(crc(type + data));
}

} // namespace

// Decoded on a worker or at once, a picture has the same pixels and measures; let go, its
// pixels come back the same.
TEST(PngCodec, APictureDecodedInTheBackgroundIsTheOneDecodedAtOnce)
{
    backends::PngCodec::install();
    Files::instance().setAssetRoot(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures");
    TextureCache::instance().removeAll();
    for (const char* name : {"plum.png", "brush.png", "backdrop.png", "rig.png", "quadrants.png"}) {
        auto atOnce = make<Texture>(name, *backends::PngCodec::decode(*Files::readFile(fixture(name))));
        auto loaded = TextureCache::instance().load(name);
        ASSERT_TRUE(loaded) << name;
        loaded->decodeAhead();
        loaded->awaitDecoding();
        EXPECT_EQ(loaded->size(), atOnce->size()) << name;
        EXPECT_EQ(loaded->opaque(), atOnce->opaque()) << name;
        EXPECT_EQ(loaded->visibleBox(), atOnce->visibleBox()) << name;
        EXPECT_TRUE(loaded->awaitPixels().rgba == atOnce->awaitPixels().rgba) << name;
        loaded->releasePixels();
        EXPECT_FALSE(loaded->holdsPixels()) << name;
        EXPECT_TRUE(loaded->awaitPixels().rgba == atOnce->awaitPixels().rgba) << name;
    }
}

// Whole chunks around pixels that do not inflate: the size is known at the load, the fault
// only once decoded. The picture stays blank and is named once in the run, however often it
// is loaded again (a scene left and entered again loads its pictures anew).
TEST(PngCodec, AWholeFileThatDoesNotDecodeIsNamedOnceInTheRunWhenFirstNeeded)
{
    std::string plum = *Files::readFile(fixture("plum.png"));
    std::string broken = plum.substr(0, 8 + 25) + chunk("IDAT", std::string(40, 'x')) + chunk("IEND", "");
    auto folder = std::filesystem::temp_directory_path() / ("plum-broken-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "broken.png", std::ios::binary) << broken;
    backends::PngCodec::install();
    Files::instance().setAssetRoot(folder.string());
    Trace::instance().clear();
    for (int entered = 0; entered < 3; ++entered) {
        TextureCache::instance().removeAll();
        auto sprite = Sprite::create("broken.png");
        auto again = TextureCache::instance().load("broken.png");
        ASSERT_TRUE(again);
        EXPECT_EQ(sprite->getContentSize(), (Size{64, 64}));
        NullRenderer renderer;
        sprite->visit(renderer, Affine::identity(), 1);
        EXPECT_EQ(renderer.quads, 0);
        EXPECT_EQ(again->state(), Texture::State::Blank);
        EXPECT_FALSE(again->opaque());
        EXPECT_TRUE(again->awaitPixels().rgba.empty());
    }
    EXPECT_EQ(test::logLines(), std::vector<std::string>{"picture cannot be read: broken.png"});
    TextureCache::instance().removeAll();
    std::filesystem::remove_all(folder);
}

// A file that does not decode is decoded once in the cache's life: loaded again, in the same
// scene or once the scene that used it is gone, it gives what its first load gave (no texture
// for a file that is not whole, a blank of the header's size for one that is) and is not
// decoded again.
TEST(PngCodec, AFileThatDoesNotDecodeIsDecodedOnceHoweverOftenItIsLoaded)
{
    std::string plum = *Files::readFile(fixture("plum.png"));
    auto folder = std::filesystem::temp_directory_path() / ("plum-unreadable-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // names of their own: each is named once in the whole run
    std::ofstream(folder / "whole.png", std::ios::binary)
        << plum.substr(0, 8 + 25) + chunk("IDAT", std::string(40, 'x')) + chunk("IEND", "");
    std::filesystem::copy_file(fixture("corrupt.png"), folder / "not-whole.png");
    backends::PngCodec::install();
    Files::instance().setAssetRoot(folder.string());
    TextureCache::instance().removeAll();
    CountedDecodings decoded;
    struct Case {
        const char* file;
        Size size; // of the sprite that shows it
    };
    for (const Case& c : {Case{"not-whole.png", {0, 0}}, Case{"whole.png", {64, 64}}}) {
        SCOPED_TRACE(c.file);
        decoded.reset();
        Trace::instance().clear();
        for (int loaded = 0; loaded < 5; ++loaded) {
            if (loaded == 3)
                TextureCache::instance().removeUnusedTextures(); // the scene that used it is gone
            auto sprite = Sprite::create(c.file);
            EXPECT_EQ(sprite->getContentSize(), c.size);
            if (auto texture = TextureCache::instance().find(c.file))
                texture->awaitPixels();
        }
        EXPECT_EQ(decoded.count(), 1);
        EXPECT_EQ(test::logLines(), std::vector<std::string>{"picture cannot be read: " + std::string(c.file)});
    }
    TextureCache::instance().removeAll();
    std::filesystem::remove_all(folder);
}

// A header that claims more than a picture of the game could need, or than the device can
// hold, is refused before any decoding: no texture, and one line with the sizes. The files
// are a few dozen bytes, whole (checksums right) or not.
TEST(PngCodec, APictureTooLargeToDrawIsRefusedBeforeItIsDecoded)
{
    std::string plum = *Files::readFile(fixture("plum.png"));
    auto claiming = [&](uint32_t width, uint32_t height, bool whole) {
        std::string header = plum.substr(16, 13);
        for (int i = 0; i < 4; ++i)
            header[i] = char(width >> (24 - 8 * i)), header[4 + i] = char(height >> (24 - 8 * i));
        std::string bytes =
            plum.substr(0, 8) + chunk("IHDR", header) + chunk("IDAT", std::string(40, 'x')) + chunk("IEND", "");
        if (!whole)
            bytes[32] ^= 1; // the header's checksum
        return bytes;
    };
    struct DeviceOf : NullRenderer {
        explicit DeviceOf(int side) : side(side) {}
        int largestSide() const override { return side; }
        int side;
    };
    struct Case {
        uint32_t width, height;
        bool whole;
        int device;       // its longest side, 0 for no device
        const char* line; // empty: not refused
    };
    const Case cases[] = {
        {16383, 16383, true, 0, "(16383 x 16383, more than 4096 x 4096)"},
        {16383, 16383, false, 0, "(16383 x 16383, more than 4096 x 4096)"},
        {4097, 1, true, 8192, "(4097 x 1, more than 4096 x 4096)"},
        {1, 0x80000000u, true, 0, "(1 x 2147483647, more than 4096 x 4096)"},
        {2049, 64, true, 2048, "(2049 x 64, more than 2048 x 2048)"},
        {4096, 4096, true, 0, ""},
        {2048, 2048, true, 2048, ""},
    };
    auto folder = std::filesystem::temp_directory_path() / ("plum-too-large-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    backends::PngCodec::install();
    Files::instance().setAssetRoot(folder.string());
    TextureCache::instance().removeAll();
    CountedDecodings decoded;
    Renderer* before = Renderer::device();
    int n = 0;
    for (const Case& c : cases) {
        std::string name = "claims-" + std::to_string(n++) + ".png";
        SCOPED_TRACE(name);
        std::ofstream(folder / name, std::ios::binary) << claiming(c.width, c.height, c.whole);
        DeviceOf device(c.device);
        Renderer::setDevice(c.device ? &device : nullptr);
        decoded.reset();
        Trace::instance().clear();
        auto first = TextureCache::instance().load(name);
        auto again = TextureCache::instance().load(name);
        std::vector<TraceEvent> events = Trace::instance().pending();
        if (*c.line) {
            EXPECT_FALSE(first);
            EXPECT_FALSE(again);
            EXPECT_EQ(test::logLines(),
                      std::vector<std::string>{"picture is too large to draw: " + name + " " + c.line});
            EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.kind == "missing"; }), 2);
            EXPECT_EQ(decoded.count(), 0);
        } else {
            ASSERT_TRUE(first);
            EXPECT_EQ(first->size(), (Size{float(c.width), float(c.height)}));
            EXPECT_EQ(first->state(), Texture::State::FileOnly);
        }
    }
    Renderer::setDevice(before);
    TextureCache::instance().removeAll();
    std::filesystem::remove_all(folder);
}

// A decoding that throws on a worker (memory running out for a picture whose header says
// 16384 x 16384) leaves that picture blank and named once, and the other pictures draw.
TEST(PngCodec, ADecodingThatThrowsOnAWorkerLeavesThePictureBlankAndPlayGoesOn)
{
    backends::PngCodec::install();
    Files::instance().setAssetRoot(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures");
    TextureCache::instance().removeAll();
    Trace::instance().clear();
    auto decode = ImageCodec::instance().decode;
    std::string plum = *Files::readFile(fixture("plum.png"));
    ImageCodec::instance().decode = [decode, plum](const std::string& bytes) {
        if (bytes == plum)
            throw std::bad_alloc();
        return decode(bytes);
    };
    auto root = Node::create();
    root->addChild(Sprite::create("plum.png"));
    root->addChild(Sprite::create("brush.png"));
    FramePictures(*root, NullRenderer()).decodeAhead();
    TextureCache::instance().finishDecoding();
    NullRenderer renderer;
    root->visit(renderer, Affine::identity(), 1);
    EXPECT_EQ(renderer.quads, 1);
    EXPECT_EQ(TextureCache::instance().find("plum.png")->state(), Texture::State::Blank);
    EXPECT_EQ(test::logLines(), std::vector<std::string>{"picture cannot be read: plum.png"});
    ImageCodec::instance().decode = decode;
    TextureCache::instance().removeAll();
}

// Only what a frame would draw is decoded before it: a picture in a hidden branch, or wholly
// clear, waits until it shows.
TEST(PngCodec, APictureIsDecodedOnlyOnceAVisibleNodeShowsIt)
{
    backends::PngCodec::install();
    Files::instance().setAssetRoot(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures");
    TextureCache::instance().removeAll();
    CountedDecodings decoded;
    auto root = Node::create();
    auto hidden = Node::create();
    hidden->setVisible(false);
    root->addChild(Sprite::create("plum.png"));
    root->addChild(hidden);
    hidden->addChild(Sprite::create("brush.png"));
    EXPECT_EQ(TextureCache::instance().find("plum.png")->state(), Texture::State::FileOnly); // asking begins nothing
    EXPECT_EQ(decoded.count(), 0);                                                           // building decodes nothing
    auto clear = Sprite::create("backdrop.png");
    clear->setOpacity(0);
    root->addChild(clear);
    auto decodeAhead = [&] { FramePictures(*root, NullRenderer()).decodeAhead(); };
    decodeAhead();
    TextureCache::instance().finishDecoding();
    EXPECT_EQ(decoded.count(), 1);
    hidden->setVisible(true);
    decodeAhead();
    decodeAhead(); // once is enough
    TextureCache::instance().finishDecoding();
    EXPECT_EQ(decoded.count(), 2);
    clear->setOpacity(1);
    decodeAhead();
    TextureCache::instance().finishDecoding();
    EXPECT_EQ(decoded.count(), 3);
    TextureCache::instance().removeAll();
}

// An animation's frames are not all decoded when it is made: the first begins then, and each
// next one while the one before it shows.
// The next frame is offered by the sprite to the walk of what a frame draws, so it decodes
// while the one before it shows, and not at all while the sprite is hidden.
TEST(PngCodec, AnAnimationDecodesEachFrameWhileTheOneBeforeItShows)
{
    backends::PngCodec::install();
    Files::instance().setAssetRoot(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures");
    TextureCache::instance().removeAll();
    auto begun = [](const char* name) {
        return TextureCache::instance().find(name)->state() != Texture::State::FileOnly;
    };
    auto sprite = Sprite::create("backdrop.png");
    auto walk = [&] { FramePictures(*sprite, NullRenderer()).decodeAhead(); };
    auto frames = animate({"plum.png", "brush.png", "quadrants.png"}, 0.2f);
    EXPECT_TRUE(begun("plum.png"));
    EXPECT_FALSE(begun("brush.png"));
    EXPECT_FALSE(begun("quadrants.png"));
    frames->startWithTarget(sprite.get());
    frames->update(0);
    walk();
    EXPECT_TRUE(begun("brush.png"));
    EXPECT_FALSE(begun("quadrants.png"));
    sprite->setVisible(false);
    frames->update(0.4f);
    walk();
    EXPECT_FALSE(begun("quadrants.png")) << "decoded for a hidden sprite";
    sprite->setVisible(true);
    walk();
    EXPECT_TRUE(begun("quadrants.png"));
    TextureCache::instance().removeAll();
}
