#include <gtest/gtest.h>

#include <filesystem>

#include "../FullDisk.h"
#include "engine/backends/PngCodec.h"
#include "engine/core/Files.h"
#include "engine/core/Trace.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

std::string fixture(const std::string& name) { return std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures/" + name; }

std::vector<std::string> logLines()
{
    std::vector<std::string> lines;
    for (auto& e : Trace::instance().take())
        if (e.kind == "log")
            lines.push_back(e.name);
    return lines;
}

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
    EXPECT_EQ(logLines(), std::vector<std::string>{"picture cannot be read: corrupt.png"});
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
