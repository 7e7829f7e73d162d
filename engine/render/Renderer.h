#pragma once
// What the scene graph hands to drawing. Nodes emit quads in drawing order; a renderer
// batches them. The real one draws with OpenGL ES 2 (backends/); the null one draws nothing
// and serves the headless runs.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    SrcColor,
    OneMinusSrcColor,
    DstColor,
    OneMinusDstColor
};

// What a factor is where the source, or the destination, is a clear pixel (premultiplied,
// so every channel is 0): 0 or 1, or -1 where the other side decides.
constexpr int factorWhereClear(BlendFactor factor, bool sourceClear)
{
    switch (factor) {
    case BlendFactor::Zero:
        return 0;
    case BlendFactor::One:
        return 1;
    case BlendFactor::SrcAlpha:
    case BlendFactor::SrcColor:
        return sourceClear ? 0 : -1;
    case BlendFactor::OneMinusSrcAlpha:
    case BlendFactor::OneMinusSrcColor:
        return sourceClear ? 1 : -1;
    case BlendFactor::DstAlpha:
    case BlendFactor::DstColor:
        return sourceClear ? -1 : 0;
    case BlendFactor::OneMinusDstAlpha:
    case BlendFactor::OneMinusDstColor:
        return sourceClear ? -1 : 1;
    }
    return -1;
}

struct BlendFunc {
    BlendFactor src = BlendFactor::One; // colours are premultiplied
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
    // A blend gives source x src + destination x dst. A clear pixel drawn keeps what lies
    // under it: the source is 0, and dst is 1 there.
    constexpr bool clearKeepsBelow() const { return factorWhereClear(dst, true) == 1; }
    // A clear pixel of the target stays clear: the destination is 0, and src is 0 there.
    constexpr bool keepsClearClear() const { return factorWhereClear(src, false) == 0; }
};
inline constexpr BlendFunc kBlendPremultiplied{};

struct Vertex {
    float x, y;    // world (design) units
    float u, v;    // 0..1, v = 0 at the top row of the picture
    Color4B color; // tint and opacity, not yet premultiplied
};

struct Quad {
    const Texture* texture = nullptr;
    Vertex v[4]; // lower-left, lower-right, upper-left, upper-right
    BlendFunc blend;

    // The box of the four corners.
    Rect bounds() const;
    // Corners on a box of some size whose sides follow the axes, and the picture along them
    // unturned (a picture packed turned in an atlas runs across them).
    bool upright() const;
    // Every corner at opacity 255.
    bool atFullAlpha() const;
};

// The whole pixels around `box`, and one more on each side: what drawing a picture over the
// box can change, and the texels the filter reads for a box of texels, since it mixes each
// texel with its neighbours where a picture is drawn larger or between pixels.
Rect filterReach(const Rect& box);

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawQuad(const Quad& quad) = 0;
    virtual void setColorMask(bool r, bool g, bool b, bool a) = 0;
    // Clipping to a box in world units (scroll views); nested boxes intersect.
    virtual void pushClip(const Rect& world) = 0;
    virtual void popClip() = 0;
    // Everything drawn so far reaches its target.
    virtual void flush() = 0;

    // Render targets: a texture that drawing can be turned into (render textures), one pixel
    // per design unit. Its device storage lives as long as the texture. A renderer without a
    // device has none: makeTarget is false and the rest does nothing.
    virtual bool makeTarget(const Texture&) { return false; }
    // Drawing goes into the target until the matching endTarget; targets nest.
    virtual void beginTarget(const Texture&) {}
    virtual void endTarget() {}
    // Fills the whole current target (or the screen) with a premultiplied colour, whatever
    // the clip and the colour mask.
    virtual void clear(Color4F) {}
    // The target's pixels, premultiplied, the top row first.
    virtual std::optional<Image> readTarget(const Texture&) { return std::nullopt; }
    // Frees the device's copy of a picture that a later drawing can upload again (one from a
    // file decodes again first); a render target's storage, and what was drawn into it, only
    // when `targetToo`.
    virtual void freeDeviceCopy(const Texture&, bool /*targetToo*/) {}
    // Whether a quad within these world bounds could show on the current target now (within
    // it, inside the clip, not masked out). A renderer that cannot tell says yes.
    virtual bool shows(const Rect& /*worldBounds*/) const { return true; }
    // The same, asked before a quad is made: one that cannot show counts as skipped.
    virtual bool admit(const Rect& worldBounds) { return shows(worldBounds); }
    // A node offers a picture it is about to draw before it reads the picture's measures
    // (its visible box): a renderer that draws waits here until they are known and says yes;
    // one that only notes what a frame would draw (FramePictures) notes it and says no, and
    // the node then draws nothing of it. A quad's picture is offered with the quad.
    virtual bool offer(const Texture& picture);
    // The longest side of a picture the device can hold; a renderer without a device sets
    // no bound of its own.
    virtual int largestSide() const { return std::numeric_limits<int>::max(); }
    // A picture a node does not draw now but will soon or may again: an animation's next
    // frame, and the others too, a particle system's picture while no particle lives. One
    // that notes what a frame would draw hands its decoding over ahead (only the next frame
    // is offered there), or notes it for letting go (every node of a hidden scene); one that
    // draws has nothing to do.
    virtual void upcoming(const Texture&) {}
    // A texture is dying: the device's copy of it, if any, goes.
    virtual void textureGone(const Texture&) {}
    // Set by whoever draws a frame, for that drawing: called after each upload, which frees
    // room among the pixels decoded ahead (the director hands over the decodings it held back).
    std::function<void()> afterUpload;

    // The renderer that owns the drawing device, if one is up (the host's, or a test's).
    static Renderer* device();
    static void setDevice(Renderer* renderer);
};

class NullRenderer : public Renderer {
public:
    void drawQuad(const Quad&) override { ++quads; }
    void setColorMask(bool, bool, bool, bool) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void flush() override {}
    long quads = 0;
};

} // namespace engine
