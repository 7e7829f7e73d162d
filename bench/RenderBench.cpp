// Frames of the real renderer with no display (SDL_VIDEODRIVER=offscreen), each waited for
// until the device has drawn it.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

Handle<Texture> solid(int width, int height, Color4B c)
{
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        std::copy_n(&c.r, 4, &image.rgba[i]);
    return make<Texture>("bench", std::move(image));
}

// The renderer is declared after the window and so destroyed before it, while the window it draws
// to still exists. A null renderer tells the caller that opening failed, with the reason in the
// error text.
struct Device {
    Device()
    {
        // Must be set before the window is opened, as SDL reads it when it picks its video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = backends::GlWindow::open({.vsync = false}, error);
        if (window)
            renderer = std::make_unique<backends::GlRenderer>();
    }
    std::string error;
    std::unique_ptr<backends::GlWindow> window;
    std::unique_ptr<backends::GlRenderer> renderer;
};

void frames(benchmark::State& state, Node& scene)
{
    Device device;
    if (!device.renderer) {
        state.SkipWithError(device.error.c_str());
        return;
    }
    auto& r = *device.renderer;
    for (auto _ : state) {
        r.beginFrame(768, 1024);
        scene.visit(r, Affine::identity(), 1);
        // Waiting inside the loop puts the device's drawing into the measured time, not just the
        // handing over of commands.
        r.finish();
    }
    // The total is shared out over the iterations: 600 calls in 200 frames show as 3.
    state.counters["draw calls"] = double(r.stats().drawCalls) / double(state.iterations());
}

void FullScreenBlendedPicture(benchmark::State& state)
{
    auto scene = Node::create();
    auto picture = Sprite::createWithTexture(solid(768, 1024, {120, 60, 100, 200}));
    picture->setPosition(384, 512);
    scene->addChild(picture);
    frames(state, *scene);
}

void SmallSprites(benchmark::State& state)
{
    auto scene = Node::create();
    auto texture = solid(48, 48, {150, 40, 150, 180});
    for (int i = 0; i < state.range(0); ++i) {
        auto sprite = Sprite::createWithTexture(texture);
        // Spreads the sprites without randomness, so that runs compare: number 20 lands at x 70, y
        // 130, turned by 140 degrees. The remainders keep x within 30 to 729 and y within 30 to
        // 989.
        sprite->setPosition(30 + (i * 37) % 700, 30 + (i * 53) % 960);
        sprite->setRotation(float(i * 7 % 360));
        scene->addChild(sprite);
    }
    frames(state, *scene);
}

} // namespace

BENCHMARK(FullScreenBlendedPicture)->Unit(benchmark::kMillisecond);
// The argument is the number of sprites, all sharing one texture.
BENCHMARK(SmallSprites)->Arg(200)->Unit(benchmark::kMillisecond);
