// One move of the cake's brush across the cake, in the running game with the real renderer
// (SDL_VIDEODRIVER=offscreen). Cost is counted in full-screen pictures: the area of every
// quad drawn, over the 768 x 1024 screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "decoration/Phase5_cakeDecoration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "services/Navigation.h"
#include "tools/Harness.h"

using namespace engine;

namespace {

// Passes everything on to the device and adds up the area it is asked to draw, within the
// clip (the quads here are upright).
class AreaCounter : public Renderer {
public:
    explicit AreaCounter(Renderer& device) : device_(device) {}
    void drawQuad(const Quad& q) override
    {
        float x0 = std::min(q.v[0].x, q.v[1].x), x1 = std::max(q.v[0].x, q.v[1].x);
        float y0 = std::min(q.v[0].y, q.v[2].y), y1 = std::max(q.v[0].y, q.v[2].y);
        for (const Rect& c : clips_) {
            x0 = std::max(x0, c.minX()), x1 = std::min(x1, c.maxX());
            y0 = std::max(y0, c.minY()), y1 = std::min(y1, c.maxY());
        }
        if (x1 > x0 && y1 > y0) {
            area += double(x1 - x0) * double(y1 - y0);
            ++quads;
        }
        device_.drawQuad(q);
    }
    void setColorMask(bool r, bool g, bool b, bool a) override { device_.setColorMask(r, g, b, a); }
    void pushClip(const Rect& world) override
    {
        clips_.push_back(world);
        device_.pushClip(world);
    }
    void popClip() override
    {
        if (!clips_.empty())
            clips_.pop_back();
        device_.popClip();
    }
    void flush() override { device_.flush(); }
    bool makeTarget(const Texture& t) override { return device_.makeTarget(t); }
    void beginTarget(const Texture& t) override { device_.beginTarget(t); }
    void endTarget() override { device_.endTarget(); }
    void clear(Color4F c) override { device_.clear(c); }
    std::optional<Image> readTarget(const Texture& t) override { return device_.readTarget(t); }
    double area = 0; // square design units
    long quads = 0;

private:
    Renderer& device_;
    std::vector<Rect> clips_;
};

void BrushMoveOf200Units(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plum::Harness game;
    game.wait(3.5);
    game.tap(484, 138); // Play
    game.wait(2);
    plum::Navigation::fadeTo(plum::Place::Level5, 0.1f);
    game.wait(8.3);
    Renderer* device = Renderer::device();
    if (!device || game.sceneName() != "Phase5_cakeDecoration") {
        state.SkipWithError("no drawing surface or no cake here");
        return;
    }
    game.tap(111, 144); // the pink brush
    game.wait(1.1);
    game.down(110, 424); // grips the resting brush
    AreaCounter counter(*device);
    Renderer::setDevice(&counter);
    float x = 100;
    for (auto _ : state) {
        x = x < 200 ? 300 : 100; // 200 units along a row over the cake
        game.move(x, 620);
    }
    Renderer::setDevice(device);
    game.up(x, 620);
    double moves = double(state.iterations());
    state.counters["screens per move"] = counter.area / (768.0 * 1024.0) / moves;
    state.counters["quads per move"] = double(counter.quads) / moves;
}

} // namespace

BENCHMARK(BrushMoveOf200Units)->Unit(benchmark::kMillisecond);
