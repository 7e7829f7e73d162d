/*
 * Applies colour mask, scissor and blending to GL, skipping calls that would set what is already
 * set. It remembers what it last applied, so code that changes these settings directly must call
 * forget() before the next run is drawn.
 */
#include "engine/backends/GlState.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace engine::backends {
namespace {

GLenum factor(BlendFactor f)
{
    switch (f) {
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::One:
        return GL_ONE;
    case BlendFactor::SrcAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha:
        return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
        return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcColor:
        return GL_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor:
        return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstColor:
        return GL_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
        return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

// The clip in whole pixels of the framebuffer, rows counted from its first row.
Rect scissorBox(const Rect& clip, const Viewport& v)
{
    float sx = v.pixelsWide / v.design.width, sy = v.pixelsHigh / v.design.height;
    // Edges are rounded, not the size, so clips that share an edge meet without a gap or overlap.
    float x0 = std::round(clip.minX() * sx), x1 = std::round(clip.maxX() * sx);
    float y0 = std::round(clip.minY() * sy), y1 = std::round(clip.maxY() * sy);
    // Flipping swaps the edges: in 1024 rows, 100 to 300 becomes 724 to 924.
    if (v.flipped) {
        float top = v.pixelsHigh - y1;
        y1 = v.pixelsHigh - y0;
        y0 = top;
    }
    // GL rejects a negative scissor size, so an inverted clip becomes an empty one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

void GlState::apply(const DrawState& state, const Viewport& viewport)
{
    Rect scissor = state.clipped ? scissorBox(state.clip, viewport) : Rect{};
    // Compares the box in pixels, so the same clip under another viewport is applied again.
    if (known_ && state.mask == state_.mask && state.clipped == state_.clipped && scissor == scissor_)
        return;
    glColorMask(state.mask & 1, state.mask & 2, state.mask & 4, state.mask & 8);
    if (state.clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(scissor.x), GLint(scissor.y), GLsizei(scissor.width), GLsizei(scissor.height));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    state_ = state;
    scissor_ = scissor;
    known_ = true;
}

void GlState::applyBlend(bool opaque, BlendFunc blend)
{
    // 0 stands for no blending. Source 1 and destination 3 give 1 + 16 + 3 = 20; keys stay
    // distinct while destination values are below 16.
    int key = opaque ? 0 : 1 + int(blend.src) * 16 + int(blend.dst);
    if (key == blend_)
        return;
    if (opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(factor(blend.src), factor(blend.dst));
    }
    blend_ = key;
}

void GlState::forget()
{
    known_ = false;
    // No key is negative, so the next applyBlend() cannot match and sets blending again.
    blend_ = -1;
}

} // namespace engine::backends
