#pragma once
// Times frames of the running game on the real renderer, as the desktop host makes them: the
// frame's touches and its step (the game's work, not waiting for the device), then the
// drawing, waited for until the device is done, so that what the touches drew into render
// textures is counted there. Also times the floor every figure is counted in.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/backends/GlRenderer.h"
#include "tools/Harness.h"

namespace bench {

class FrameTimes {
public:
    explicit FrameTimes(engine::backends::GlRenderer& renderer) : renderer_(renderer) {}

    // One frame of a walk; what is played is kept under its name, in milliseconds.
    void frame(plum::Harness& game, const std::string& playing, const std::function<void()>& input);
    // Milliseconds of one frame of the floor: a clear and one blended full-screen picture,
    // the median of `frames`.
    double floor(int frames);
    // Milliseconds of the driver's price of the cake's move without its painting: one small
    // square drawn into a stroke-sized canvas, then one into a screen-sized canvas, each
    // canvas opened and closed as a move does; the median of `frames`.
    double twoCanvasPasses(int frames);

    struct Samples {
        std::vector<double> work;                   // touches and step
        std::vector<double> whole;                  // and the drawing
        std::vector<double> input;                  // the paint move alone, waited for on the device
        std::vector<double> quads, pixels, cleared; // sent to the device in the frame, the touches' too
    };
    std::map<std::string, Samples> byName;

private:
    engine::backends::GlRenderer& renderer_;
};

// Draws the running scene on the screen and waits until the device is done.
void drawFrame(engine::backends::GlRenderer& renderer);
// The median of the samples; 0 for none.
double median(std::vector<double> samples);
double slowest(const std::vector<double>& samples);

} // namespace bench
