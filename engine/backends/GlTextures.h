#pragma once
// The device side of textures, kept here and not in the textures: for each texture the
// device holds, its copy (the name, the revision uploaded, the frame that last drew it);
// pixels uploaded when a texture is first drawn or has changed, framebuffers for render
// targets, all freed when the texture dies (the renderer is told: Renderer::textureGone).
// Textures the device held are told when this goes, so a later device uploads them again.
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "engine/backends/GlFramebuffers.h"
#include "engine/render/Texture.h"

namespace engine::backends {

class GlTextures {
public:
    // Targets' framebuffers are made and deleted through `framebuffers`.
    explicit GlTextures(GlFramebuffers& framebuffers);
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // Binds the texture for drawing, uploading what changed; false when it has no pixels to
    // show (a picture too large for the device gives one error line).
    bool bind(const Texture& texture);
    // Storage the size of the texture, cleared, and a framebuffer to draw into it (bound when
    // it is made now).
    bool makeTarget(const Texture& texture);
    // The texture's framebuffer, or 0 when it is not a target here.
    unsigned framebuffer(const Texture& texture) const;
    // Called before a texture's storage goes (the renderer draws what still uses it).
    std::function<void(const Texture&)> beforeRelease;
    // Called after each upload of a picture's pixels.
    std::function<void()> afterUpload;
    // Frees the texture's storage when a later bind can upload it again, a target's when
    // `targetToo` (drawing into it again starts from clear).
    void freeCopy(const Texture& texture, bool targetToo);
    // Counts a frame. Now and then the copies of pictures that no frame has drawn for
    // Texture::kIdleFrames go (a story card's, an animation played once): a later bind uploads
    // them again, decoding them first when they came from a file. Targets stay.
    void newFrame();
    // The texture is dying: its storage goes, and whatever is known of it.
    void forget(const Texture& texture);
    // Textures that hold device storage now.
    size_t count() const { return copies_.size(); }
    bool holds(const Texture& texture) const { return copies_.count(&texture) != 0; }
    // The longest side of a texture the device holds.
    int largestSide() const { return maxSize_; }

private:
    struct Copy {
        unsigned name = 0;       // the device's texture name
        unsigned revision = 0;   // the texture's revision uploaded; 0: none yet
        unsigned long frame = 0; // the frame that last drew it
    };
    void release(const Texture& texture);
    void upload(const Texture& texture, const Image& image, Copy& copy);

    GlFramebuffers& framebuffers_;
    std::unordered_map<const Texture*, Copy> copies_;
    std::unordered_map<unsigned, unsigned> targets_; // texture name to framebuffer
    int maxSize_ = 2048;
    unsigned long frame_ = 1;
};

} // namespace engine::backends
