/*
 * Takes wall-clock samples around a frame's work and its drawing, with the renderer's finish call
 * as the point where the device is done. The frames of a walk are filed by name together with the
 * renderer's counts, while the two yardsticks run loops of their own and return a median.
 */
#include "FrameTimes.h"

#include "StoryWalk.h"

#include <algorithm>
#include <chrono>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

engine::Handle<engine::Texture> solid(int width, int height, engine::Color4B c)
{
    engine::Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    // Copies four bytes starting at the red one, so the colour's channels must lie in memory in
    // the order of the picture's pixels.
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        std::copy_n(&c.r, 4, &image.rgba[i]);
    return engine::make<engine::Texture>("floor", std::move(image));
}

} // namespace

void drawFrame(engine::backends::GlRenderer& renderer)
{
    renderer.beginFrame(768, 1024);
    engine::Director::instance().draw(renderer);
    renderer.finish();
}

void FrameTimes::frame(plum::Harness& game, const std::string& playing, const std::function<void()>& input)
{
    // Reset before the input, so that what the touches draw is in the counts read after the frame.
    renderer_.resetStats();
    auto start = Clock::now();
    input();
    // For this one name the wait also falls within the work time below, as both are measured from
    // the same start.
    if (playing == kPaintMove) {
        renderer_.finish(); // what the move drew into the canvases counts as its own
        byName[playing].input.push_back(millisecondsSince(start));
    }
    game.frame();
    double work = millisecondsSince(start);
    drawFrame(renderer_);
    // A frame without a name is still played and drawn, but leaves no sample.
    if (!playing.empty()) {
        auto& s = byName[playing];
        s.work.push_back(work);
        s.whole.push_back(millisecondsSince(start));
        s.quads.push_back(double(renderer_.stats().quads));
        s.pixels.push_back(renderer_.stats().pixels);
        s.cleared.push_back(renderer_.stats().cleared);
    }
}

double FrameTimes::floor(int frames)
{
    auto scene = engine::Node::create();
    auto picture = engine::Sprite::createWithTexture(solid(768, 1024, {120, 60, 100, 200}));
    picture->setPosition(384, 512);
    scene->addChild(picture);
    std::vector<double> times;
    // With 100 frames asked for, 103 are drawn and the first three are left out of the median.
    for (int i = 0; i < frames + 3; ++i) { // the first ones upload the picture
        auto start = Clock::now();
        renderer_.beginFrame(768, 1024);
        scene->visit(renderer_, engine::Affine::identity(), 1);
        renderer_.finish();
        if (i >= 3)
            times.push_back(millisecondsSince(start));
    }
    return median(times);
}

// 355 x 262 pixels: the brush's stroke canvas on a 768 x 1024 screen.
double FrameTimes::twoCanvasPasses(int frames)
{
    auto stroke = engine::RenderTexture::create(355, 262), keeper = engine::RenderTexture::create(768, 1024);
    auto square = engine::Sprite::createWithTexture(solid(10, 10, {200, 80, 120, 255}));
    square->setPosition(100, 100);
    auto drawInto = [&](engine::RenderTexture& canvas) {
        canvas.begin();
        canvas.drawNode(*square);
        canvas.end();
    };
    std::vector<double> times;
    for (int i = 0; i < frames + 3; ++i) { // the first ones make the canvases on the device
        auto start = Clock::now();
        drawInto(*stroke);
        drawInto(*keeper);
        if (i >= 3)
            times.push_back(millisecondsSince(start));
    }
    return median(times);
}

// Takes its own copy because the selection reorders it. An even count gives the upper of the two
// middle values, not their mean: 4, 1, 3, 2 gives 3.
double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    auto middle = samples.begin() + static_cast<long>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

double slowest(const std::vector<double>& samples)
{
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

} // namespace bench
