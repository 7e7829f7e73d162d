#include <gtest/gtest.h>

#include <cmath>

#include "GlStage.h"
#include "engine/render/StampMask.h"

using namespace engine;

namespace {

// A disc of full alpha in a clear square, hard-edged like the cake's brush tip, with its
// upper left bitten out so that a stamp turned or flipped in the reckoning shows.
Handle<Texture> disc(int size, float radius)
{
    Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) <= radius && (x > size / 2 || y > size / 3))
                std::fill_n(image.pixel(x, y), 4, uint8_t{255});
    return make<Texture>("disc", std::move(image));
}

struct Trail {
    Vec2 from, to;
    float scale;
};

// Stamps one unit apart from `from` towards `to`, as a stroke lays them, never at the end.
std::vector<Handle<Sprite>> stamps(const Handle<Texture>& picture, const Trail& t)
{
    std::vector<Handle<Sprite>> out;
    float d = t.from.distance(t.to);
    for (int i = 0; i < static_cast<int>(d); ++i) {
        auto stamp = Sprite::createWithTexture(picture);
        stamp->setScale(t.scale);
        stamp->setPosition(t.from + (t.to - t.from) * (i / d));
        out.push_back(stamp);
    }
    return out;
}

// Bytes first, first + step, ... that differ between the two pictures.
size_t differing(const Image& a, const Image& b, size_t first, size_t step)
{
    size_t count = 0;
    for (size_t i = first; i < a.rgba.size(); i += step)
        count += a.rgba[i] != b.rgba[i];
    return count;
}

} // namespace

// Boxes and stamps meet on whole pixels: a stamp whose reach only touches a box has no pixel
// in it and is not drawn through it, and boxes that only touch may be joined, since they
// share no pixel. A hit test counts the touch.
TEST(StampMask, BoxesThatOnlyTouchShareNoPixel)
{
    const Rect box{8, 8, 8, 8};
    struct Case {
        Rect other;
        bool shares;
        Rect common;
    };
    const Case cases[] = {
        {{16, 8, 8, 8}, false, {16, 8, 0, 8}},   // beside it
        {{4, 16, 8, 8}, false, {8, 16, 4, 0}},   // above it
        {{16, 16, 2, 2}, false, {16, 16, 0, 0}}, // at a corner
        {{20, 30, 2, 2}, false, {20, 30, 0, 0}}, // apart: no size, never less
        {{15, 4, 8, 8}, true, {15, 8, 1, 4}},    // one column in common
        {{10, 10, 2, 2}, true, {10, 10, 2, 2}},  // within
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.other.x << ", " << c.other.y);
        EXPECT_EQ(box.overlaps(c.other), c.shares);
        EXPECT_EQ(c.other.overlaps(box), c.shares);
        EXPECT_EQ(box.intersection(c.other), c.common);
        EXPECT_EQ(box.intersects(c.other), c.other.x < 20);
    }
}

// Trails across, along, aslant, short, long, between pixels, scaled and running off the
// canvas, each over paint already there and followed by a fill through the alpha: the mask
// leaves the alpha, and after the fill every byte, that laying each stamp whole leaves.
TEST(StampMask, LeavesTheAlphaAndTheFilledCanvasThatWholeStampsLeave)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    auto picture = disc(46, 21.7f);
    StampMask mask(*picture);
    auto fill = Sprite::createWithTexture(test::solid(200, 150, {200, 40, 90, 255}));
    fill->setScale(1.02f);
    fill->setPosition(102, 76.5f);
    fill->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
    const Trail earlier{{30.5f, 40.25f}, {90.75f, 60}, 1};
    const Trail trails[] = {
        {{40, 75}, {160, 75}, 1},
        {{100.3f, 10.6f}, {100.3f, 140.2f}, 1},
        {{20.25f, 20.5f}, {180.5f, 130.75f}, 1},
        {{150.6f, 30.1f}, {60.2f, 120.9f}, 0.8f},
        {{70.4f, 70.4f}, {73.1f, 72.9f}, 1},
        {{-15.5f, 100.3f}, {60.7f, 160.2f}, 1.3f},
    };
    for (const Trail& t : trails) {
        auto paint = [&](bool masked, bool filled) {
            auto canvas = RenderTexture::create(200, 150);
            canvas->begin();
            for (const auto& stamp : stamps(picture, earlier))
                canvas->drawNode(*stamp);
            canvas->drawNode(*fill);
            auto laid = stamps(picture, t);
            if (masked)
                mask.lay(*canvas, laid);
            else
                for (const auto& stamp : laid)
                    canvas->drawNode(*stamp);
            if (filled)
                canvas->drawNode(*fill);
            canvas->end();
            return std::pair{canvas->newImage(), canvas->getTexture()->visibleBox()};
        };
        auto [whole, wholeBox] = paint(false, false);
        auto [masked, maskedBox] = paint(true, false);
        EXPECT_EQ(maskedBox, wholeBox) << t.from.x;
        EXPECT_EQ(differing(whole, masked, 3, 4), 0u) << "alpha of the trail from " << t.from.x << ", " << t.from.y;
        EXPECT_EQ(differing(paint(true, true).first, paint(false, true).first, 0, 1), 0u)
            << "bytes of the filled canvas, the trail from " << t.from.x << ", " << t.from.y;
    }
}
