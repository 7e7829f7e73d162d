// Which framebuffer is bound is known without asking the driver, so every bind goes through one
// place; and only the driver whose storage the wait saves waits before a switch.
#include <gtest/gtest.h>

#include "GlStage.h"
#include "engine/backends/GlFramebuffers.h"

using namespace engine;
using test::at;

namespace {

// A quad of one colour over a design box, from a picture of that colour.
Quad square(const Texture& colour, float x, float y, float side)
{
    Quad q;
    q.texture = &colour;
    const Vec2 corners[4] = {{x, y}, {x + side, y}, {x, y + side}, {x + side, y + side}};
    for (int i = 0; i < 4; ++i)
        q.v[i] = {corners[i].x, corners[i].y, i % 2 ? 1.0f : 0.0f, i < 2 ? 1.0f : 0.0f, {255, 255, 255, 255}};
    return q;
}

} // namespace

TEST(GlFramebuffers, OnlyTheSoftwareRasteriserWaitsBeforeASwitch)
{
    struct Case {
        const char* renderer; // as GL_RENDERER names it
        bool waits;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"llvmpipe (LLVM 19.1.7, 128 bits)", true},
        {"softpipe", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"Mali-G78", false},
        {"Adreno (TM) 640", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backends::GlFramebuffers::waitsOnSwitch(c.renderer), c.waits) << c.renderer;
}

// A target made while another is open binds its own framebuffer to clear it; the drawing that
// follows still lands in the open one. Reading a third target between draws does not move it
// either, nor does a target deleted and another made in its place.
TEST(GlFramebuffers, DrawingLandsInTheOpenTargetWhateverIsMadeOrReadMeanwhile)
{
    test::GlStage stage;
    REQUIRE_GL(stage);
    backends::GlRenderer& device = *stage.renderer;
    auto red = test::solid(4, 4, {255, 0, 0, 255}), blue = test::solid(4, 4, {0, 0, 255, 255});
    auto open = Texture::onDevice("open", 64, 64), made = Texture::onDevice("made", 64, 64);
    auto read = Texture::onDevice("read", 64, 64);
    ASSERT_TRUE(device.makeTarget(*read));
    device.beginFrame(768, 1024);
    device.beginTarget(*open);
    device.drawQuad(square(*red, 0, 0, 16));
    device.flush();
    ASSERT_TRUE(device.makeTarget(*made));
    device.drawQuad(square(*blue, 16, 0, 16));
    device.flush();
    EXPECT_TRUE(device.readTarget(*read));
    device.drawQuad(square(*red, 32, 0, 16));
    device.flush();
    {
        auto gone = Texture::onDevice("gone", 64, 64);
        ASSERT_TRUE(device.makeTarget(*gone));
    }
    auto again = Texture::onDevice("again", 64, 64);
    ASSERT_TRUE(device.makeTarget(*again));
    device.drawQuad(square(*blue, 48, 0, 16));
    device.endTarget();

    Image drawn = *device.readTarget(*open);
    EXPECT_EQ(at(drawn, 8, 8), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(drawn, 24, 8), (Color4B{0, 0, 255, 255})) << "drawn after another target was made";
    EXPECT_EQ(at(drawn, 40, 8), (Color4B{255, 0, 0, 255})) << "drawn after another target was read";
    EXPECT_EQ(at(drawn, 56, 8), (Color4B{0, 0, 255, 255})) << "drawn after a target went and another came";
    for (const auto& other : {made, read, again}) {
        Image image = *device.readTarget(*other);
        for (int x : {8, 24, 40, 56})
            EXPECT_EQ(at(image, x, 8), (Color4B{0, 0, 0, 0})) << other->name() << " at " << x;
    }
    EXPECT_EQ(at(device.readScreen(), 24, 8), (Color4B{0, 0, 0, 255})) << "the screen keeps the frame's clear";
}
