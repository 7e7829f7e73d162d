#pragma once
// The few pieces of GL state the renderer changes between draw calls (colour mask, scissor,
// blending), set only when they differ from what was set last.
#include "engine/backends/QuadBatch.h"

namespace engine::backends {

// Where drawing lands: a design box stretched over a framebuffer of some pixels.
struct Viewport {
    Size design;
    int pixelsWide = 0, pixelsHigh = 0;
    bool flipped = false; // the top row first (render targets)
};

class GlState {
public:
    void apply(const DrawState& state, const Viewport& viewport);
    // Opaque runs draw without blending.
    void applyBlend(bool opaque, BlendFunc blend);
    // After GL state was changed behind its back (clears, new targets).
    void forget();

private:
    bool known_ = false;
    DrawState state_;
    Rect scissor_;
    int blend_ = -1;
};

} // namespace engine::backends
