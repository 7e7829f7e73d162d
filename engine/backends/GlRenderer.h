#pragma once
// The drawing device: OpenGL ES 2, one batching quad renderer with premultiplied alpha. The
// design space (768 x 1024) is stretched to fill the drawable exactly; render targets hold
// one pixel per design unit. Needs a current context (GlWindow).
#include <string>
#include <vector>

#include "engine/backends/GlFramebuffers.h"
#include "engine/backends/GlProgram.h"
#include "engine/backends/GlState.h"
#include "engine/backends/GlTextures.h"
#include "engine/backends/QuadBatch.h"

namespace engine::backends {

class GlRenderer : public Renderer {
public:
    // Becomes Renderer::device() while it lives. ok() is false when the device cannot draw.
    explicit GlRenderer(Size design = {768, 1024});
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    bool ok() const { return program_.ok(); }
    const std::string& error() const { return program_.error(); }

    // Starts a frame on the screen: the drawable's size in pixels, cleared to opaque black.
    void beginFrame(int drawableWidth, int drawableHeight);
    // What the screen shows now, the top row first.
    Image readScreen();
    // Draws what is queued and waits until the device is done (for timing).
    void finish();

    void drawQuad(const Quad& quad) override;
    bool shows(const Rect& worldBounds) const override { return targets_.back().valid && batch_.shows(worldBounds); }
    bool admit(const Rect& worldBounds) override;
    void freeDeviceCopy(const Texture& texture, bool targetToo) override;
    void textureGone(const Texture& texture) override { textures_.forget(texture); }
    void setColorMask(bool r, bool g, bool b, bool a) override;
    void pushClip(const Rect& world) override;
    void popClip() override;
    void flush() override;
    bool makeTarget(const Texture& texture) override;
    void beginTarget(const Texture& texture) override;
    void endTarget() override;
    void clear(Color4F colour) override;
    std::optional<Image> readTarget(const Texture& texture) override;
    int largestSide() const override { return textures_.largestSide(); }

    struct Stats {
        long drawCalls = 0;
        long quads = 0;     // drawn
        long skipped = 0;   // off the target, clipped away, or hidden under an opaque picture
        double pixels = 0;  // of the targets, under the drawn quads' boxes within their clips
        double cleared = 0; // of the targets, cleared
    };
    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }
    // Textures that hold device storage now.
    size_t deviceTextures() const { return textures_.count(); }
    // The device holds a copy of the texture.
    bool holdsCopy(const Texture& texture) const { return textures_.holds(texture); }

private:
    struct Target {
        unsigned framebuffer = 0;
        Viewport viewport;
        bool valid = true; // false: a target that could not be made swallows its drawing
        std::vector<Rect> clips;
        // A clear asked for and not made yet: the next drawing makes it, unless what it draws
        // sets every pixel anyway.
        std::optional<Color4F> clear;
    };
    Target& target() { return targets_.back(); }
    void bindTarget();
    void syncBatch();
    void clearNow();
    void drawRun(const QuadRun& run);
    Image readPixels(unsigned framebuffer, int width, int height, bool flip);

    GlProgram program_;
    GlFramebuffers framebuffers_;
    GlTextures textures_{framebuffers_};
    GlState state_;
    QuadBatch batch_;
    std::vector<Target> targets_; // the screen first
    uint8_t mask_ = 0xF;
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    Stats stats_;
};

} // namespace engine::backends
