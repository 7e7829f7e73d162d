#pragma once
// A real drawing device with no display (SDL's offscreen video driver), for tests that look
// at pixels. The screen is 768 x 1024 pixels, one per design unit, unless a test asks for
// another drawable size.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"
#include "engine/backends/PngCodec.h"
#include "engine/core/Memory.h"
#include "engine/scene/Node.h"

namespace test {

class GlStage {
public:
    GlStage()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::tuneMemoryForPictures(); // as the hosts do
        engine::backends::PngCodec::install();
        window = engine::backends::GlWindow::open({}, error);
        if (window)
            renderer = std::make_unique<engine::backends::GlRenderer>();
        if (renderer && !renderer->ok()) {
            error = renderer->error();
            renderer.reset();
        }
    }
    ~GlStage()
    {
        renderer.reset();
        window.reset();
    }
    bool ready() const { return renderer != nullptr; }

    // Clears the screen to black, draws the node as the director draws a scene, reads back.
    engine::Image draw(engine::Node& root, int width = 768, int height = 1024)
    {
        renderer->beginFrame(width, height);
        root.visit(*renderer, engine::Affine::identity(), 1.0f);
        renderer->flush();
        return renderer->readScreen();
    }

    std::string error;
    std::unique_ptr<engine::backends::GlWindow> window;
    std::unique_ptr<engine::backends::GlRenderer> renderer;
};

// A picture of one premultiplied colour.
inline engine::Handle<engine::Texture> solid(int width, int height, engine::Color4B c)
{
    engine::Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        std::copy_n(&c.r, 4, &image.rgba[i]);
    return engine::make<engine::Texture>("solid", std::move(image));
}

// The pixel at a design point (x right, y up) of a picture read from the screen or a canvas.
inline engine::Color4B at(const engine::Image& image, int x, int y)
{
    const uint8_t* p = image.pixel(x, image.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

inline bool near(engine::Color4B a, engine::Color4B b, int tolerance = 2)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

} // namespace test

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color4B& c)
{
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace engine

#define REQUIRE_GL(stage)                                                                                              \
    if (!(stage).ready())                                                                                              \
    GTEST_SKIP() << "no GL context can be made on this machine: " << (stage).error
