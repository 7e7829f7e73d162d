// Moves of the cake's brush across the cake, in the running game with the real renderer
// (SDL_VIDEODRIVER=offscreen). Cost is counted in full-screen pictures: the area of every
// quad drawn, over the 768 x 1024 screen, split into the stamps, the fill through them and
// the stroke's copy into the canvas that keeps all paint; and in draws and canvases opened,
// which the noise of a shared machine does not touch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "decoration/Phase5_cakeDecoration.h"
#include "engine/backends/GlRenderer.h"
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
            double a = double(x1 - x0) * double(y1 - y0);
            area += a;
            ++quads;
            if (q.blend.src == BlendFactor::DstAlpha)
                fillArea += a;
            else if (q.texture && q.texture->name().empty())
                copyArea += a;
            else
                stampArea += a;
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
    void beginTarget(const Texture& t) override
    {
        ++targets;
        device_.beginTarget(t);
    }
    void endTarget() override { device_.endTarget(); }
    void clear(Color4F c) override { device_.clear(c); }
    std::optional<Image> readTarget(const Texture& t) override { return device_.readTarget(t); }
    double area = 0; // square design units
    double fillArea = 0, copyArea = 0, stampArea = 0;
    long quads = 0;
    long targets = 0; // canvases opened

private:
    Renderer& device_;
    std::vector<Rect> clips_;
};

// The cake with the pink brush gripped at its rest point, or null when it could not be had.
Renderer* gripTheBrush(plum::Harness& game, benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    game.wait(3.5);
    game.tap(484, 138); // Play
    game.wait(2);
    plum::Navigation::fadeTo(plum::Place::Level5, 0.1f);
    game.wait(8.3);
    Renderer* device = Renderer::device();
    if (!device || game.sceneName() != "Phase5_cakeDecoration") {
        state.SkipWithError("no drawing surface or no cake here");
        return nullptr;
    }
    game.tap(111, 144); // the pink brush
    game.wait(1.1);
    game.down(110, 424); // grips the resting brush
    return device;
}

void report(benchmark::State& state, const AreaCounter& counter, long drawCalls)
{
    double moves = double(state.iterations()), screen = 768.0 * 1024.0 * moves;
    state.counters["draws per move"] = double(drawCalls) / moves;
    state.counters["canvases opened per move"] = double(counter.targets) / moves;
    state.counters["screens per move"] = counter.area / screen;
    state.counters["stamps' screens"] = counter.stampArea / screen;
    state.counters["fill's screens"] = counter.fillArea / screen;
    state.counters["copy's screens"] = counter.copyArea / screen;
    state.counters["quads per move"] = double(counter.quads) / moves;
}

// Everything drawn between its making and `letGo` is counted on its way to the device.
class CountedBrush {
public:
    CountedBrush(plum::Harness& game, Renderer& device)
        : counter(device), gl(dynamic_cast<backends::GlRenderer*>(&device)), game_(game), device_(device),
          drawCalls_(gl ? gl->stats().drawCalls : 0)
    {
        Renderer::setDevice(&counter);
    }
    void letGo(benchmark::State& state, float x, float y)
    {
        Renderer::setDevice(&device_);
        game_.up(x, y);
        report(state, counter, gl ? gl->stats().drawCalls - drawCalls_ : 0);
    }
    AreaCounter counter;
    backends::GlRenderer* gl;

private:
    plum::Harness& game_;
    Renderer& device_;
    long drawCalls_;
};

void BrushMoveOf200Units(benchmark::State& state)
{
    plum::Harness game;
    Renderer* device = gripTheBrush(game, state);
    if (!device)
        return;
    CountedBrush brush(game, *device);
    float x = 100;
    for (auto _ : state) {
        x = x < 200 ? 300 : 100; // 200 units along a row over the cake
        game.move(x, 620);
    }
    brush.letGo(state, x, 620);
}

// The story's painting: the brush swept to and fro over the cake, 20 units a frame, with the
// game's frame between moves.
void BrushSweepOf20Units(benchmark::State& state)
{
    plum::Harness game;
    Renderer* device = gripTheBrush(game, state);
    if (!device)
        return;
    CountedBrush brush(game, *device);
    float x = 90, step = 20;
    for (auto _ : state) {
        if (x + step > 350 || x + step < 90)
            step = -step;
        x += step;
        game.move(x, 514);
        if (brush.gl)
            brush.gl->finish(); // what the move drew counts as its own
        game.frame();
    }
    brush.letGo(state, x, 514);
}

} // namespace

BENCHMARK(BrushMoveOf200Units)->Unit(benchmark::kMillisecond);
BENCHMARK(BrushSweepOf20Units)->Unit(benchmark::kMillisecond)->Iterations(600);
