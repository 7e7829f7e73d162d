/*
 * Measures small pictures made in memory through Texture and compares the opaque flag, the visible
 * box and the largest opaque box with plain searches over all pixels. The last test instead sends
 * a surface through a PNG file and checks the bytes the decoder returns. Image rows count from the
 * top while a texture's boxes count from the bottom, so the checks flip y between the two. The
 * random pictures come from fixed seeds, so a failing n can be run again.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <random>

#include "engine/backends/PngCodec.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A clear w x h picture with the given pixels set to (alpha, alpha, alpha, alpha); y counts
// from the top row, as in memory.
struct Dot {
    int x, y;
    uint8_t alpha;
};
Image picture(int w, int h, std::initializer_list<Dot> dots, uint8_t background = 0)
{
    // The background fills all four bytes of a pixel: 255 gives opaque white, 0 gives clear.
    Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, background)};
    for (const Dot& d : dots)
        std::fill_n(image.pixel(d.x, d.y), 4, d.alpha);
    return image;
}

// Every pixel looked at: what loading must find, however it reads.
std::pair<bool, Rect> measuredByHand(const Image& image)
{
    // Starts as an inside-out range, so the first visible pixel sets both ends, and x1 still at -1
    // means that none was found.
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    // An empty image never enters the loop, so it has to start as not opaque.
    bool opaque = !image.empty();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t a = image.pixel(x, y)[3];
            opaque = opaque && a == 255;
            // Any alpha above zero counts as visible, even 1.
            if (a)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0)
        return {opaque, {}};
    // The lowest visible row, y1, becomes the box's bottom edge. A lone pixel at (4, 1) in a 6x5
    // picture gives y = 5 - 1 - 1 = 3. The ends are inclusive, hence the + 1 in the sizes.
    return {opaque, {float(x0), float(image.height - 1 - y1), float(x1 - x0 + 1), float(y1 - y0 + 1)}};
}

} // namespace

TEST(Texture, MeasuresOpaquenessAndTheBoxOfVisiblePixels)
{
    struct Case {
        const char* name;
        Image image;
        bool opaque;
        Rect box; // from the lower-left corner
    };
    // The two results are independent: one pixel of alpha 254 ends opaqueness but leaves the box
    // whole, and a clear corner doesn't shrink the box while other pixels still reach both edges.
    const Case cases[] = {
        {"opaque", picture(5, 4, {}, 255), true, {0, 0, 5, 4}},
        {"one translucent pixel", picture(5, 4, {{4, 3, 254}}, 255), false, {0, 0, 5, 4}},
        {"one clear pixel in a corner", picture(5, 4, {{0, 0, 0}}, 255), false, {0, 0, 5, 4}},
        {"wholly clear", picture(5, 4, {}), false, {}},
        {"one clear row on top", picture(3, 3, {{0, 1, 255}, {2, 2, 9}}), false, {0, 0, 3, 2}},
        {"one faint pixel", picture(6, 5, {{4, 1, 1}}), false, {4, 3, 1, 1}},
        {"a diagonal", picture(6, 5, {{5, 0, 200}, {1, 2, 255}, {3, 4, 255}}), false, {1, 0, 5, 5}},
        {"one pixel", picture(1, 1, {}, 255), true, {0, 0, 1, 1}},
        {"empty", Image{}, false, {}},
    };
    for (const Case& c : cases) {
        auto texture = make<Texture>("case", c.image);
        EXPECT_EQ(texture->opaque(), c.opaque) << c.name;
        EXPECT_EQ(texture->visibleBox(), c.box) << c.name;
    }
}

TEST(Texture, FindsWhatAPixelByPixelLookFindsInScatteredPictures)
{
    std::mt19937 random(8);
    for (int n = 0; n < 300; ++n) {
        int w = 1 + int(random() % 40), h = 1 + int(random() % 40);
        // Every seventh picture starts opaque, the others clear. With no dots drawn they stay
        // wholly opaque or wholly clear, so both extremes turn up too.
        Image image = picture(w, h, {}, n % 7 == 0 ? 255 : 0);
        // Up to five dots of alpha 0, 127 or 254, never 255: any dot makes an opaque picture not
        // opaque, and a dot of 0 on a clear picture changes nothing.
        for (int dots = int(random() % 6); dots > 0; --dots)
            std::fill_n(image.pixel(int(random() % w), int(random() % h)), 4, uint8_t(random() % 3 * 127));
        auto [opaque, box] = measuredByHand(image);
        auto texture = make<Texture>("scattered", image);
        EXPECT_EQ(texture->opaque(), opaque) << n;
        EXPECT_EQ(texture->visibleBox(), box) << n;
    }
}

// The largest box of opaque pixels: as large as the largest that trying every box finds, and
// every pixel in it opaque.
TEST(Texture, FindsTheLargestBoxOfOpaquePixels)
{
    std::mt19937 random(15);
    for (int n = 0; n < 200; ++n) {
        // Sides stop at 16 because every box is tried below: a 16x16 picture has 136 * 136 = 18496
        // of them.
        int w = 1 + int(random() % 16), h = 1 + int(random() % 16);
        Image image = picture(w, h, {}, 255);
        // The dots have alpha 0 or 200, and neither counts as opaque.
        for (int dots = int(random() % 8); dots > 0; --dots)
            std::fill_n(image.pixel(int(random() % w), int(random() % h)), 4, uint8_t(random() % 2 * 200));
        auto opaqueAt = [&](int x, int y) { return image.pixel(x, y)[3] == 255; }; // y from the top
        // seeThrough[y][x]: the pixels not opaque above and left of (x, y)
        std::vector<std::vector<int>> seeThrough(h + 1, std::vector<int>(w + 1, 0));
        // Running sums with a spare row and column of zeros, so boxes that touch the top or left
        // edge need no special case.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                seeThrough[y + 1][x + 1] =
                    seeThrough[y][x + 1] + seeThrough[y + 1][x] - seeThrough[y][x] + (opaqueAt(x, y) ? 0 : 1);
        // Stays 0 when no pixel is opaque, and the texture's box must then have no area.
        int largest = 0;
        // x1 and y1 are exclusive. The four corner sums give the number of see-through pixels
        // inside a box in one step, and only boxes with none compete.
        for (int y0 = 0; y0 < h; ++y0)
            for (int x0 = 0; x0 < w; ++x0)
                for (int y1 = y0 + 1; y1 <= h; ++y1)
                    for (int x1 = x0 + 1; x1 <= w; ++x1)
                        if (seeThrough[y1][x1] - seeThrough[y0][x1] - seeThrough[y1][x0] + seeThrough[y0][x0] == 0)
                            largest = std::max(largest, (x1 - x0) * (y1 - y0));
        Rect box = make<Texture>("dotted", image)->opaqueBox();
        // Only the area is compared, since several boxes may tie for largest; the loop below then
        // checks that the one chosen is really opaque.
        EXPECT_EQ(int(box.width * box.height), largest) << n;
        for (int y = int(box.minY()); y < int(box.maxY()); ++y)
            for (int x = int(box.minX()); x < int(box.maxX()); ++x)
                ASSERT_TRUE(opaqueAt(x, h - 1 - y)) << n << ": " << x << ", " << y;
    }
}

// Every colour byte under every alpha, written straight to a file, comes back as
// (c * a + 127) / 255.
TEST(PngCodec, PremultipliesEveryColourUnderEveryAlphaByRounding)
{
    // One pixel for each pair: the column is the colour value, the row is the alpha.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) {
            // Rows are stepped by the surface's pitch, which may be more than 256 * 4 bytes.
            uint8_t* p = static_cast<uint8_t*>(surface->pixels) + a * surface->pitch + c * 4;
            // The three colours follow different curves, so swapped channels would show as wrong
            // bytes.
            p[0] = uint8_t(c), p[1] = uint8_t(255 - c), p[2] = uint8_t(c / 2), p[3] = uint8_t(a);
        }
    // The process id keeps test runs going on at the same time from writing the same file.
    auto path = (std::filesystem::temp_directory_path() / ("plum-pm-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
    auto image = backends::PngCodec::decode(*Files::readFile(path));
    // Removed before the ASSERT, so the file goes even when decoding fails.
    std::filesystem::remove(path);
    ASSERT_TRUE(image);
    // Mismatches are counted and reported once, instead of up to 65536 separate failures.
    int wrong = 0;
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) {
            const uint8_t* p = image->pixel(c, a);
            // Adding 127 rounds to the nearest: 3 under alpha 128 is 384 / 255 = 1.5 and a little,
            // and (384 + 127) / 255 gives 2 where plain division gives 1. Alpha itself must come
            // back unchanged.
            auto premultiplied = [&](int v) { return uint8_t((v * a + 127) / 255); };
            wrong +=
                p[0] != premultiplied(c) || p[1] != premultiplied(255 - c) || p[2] != premultiplied(c / 2) || p[3] != a;
        }
    EXPECT_EQ(wrong, 0);
}
