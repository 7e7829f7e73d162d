/*
 * Keeps the GL copy of a texture in step with its pixels. bind compares revisions and uploads on a
 * mismatch, makeTarget allocates blank storage with a framebuffer, and release undoes both.
 * copies_ leads from a texture to its GL name and targets_ from that name to a framebuffer, so
 * finding a target goes through both maps. The GL context has to be current from the constructor
 * to the destructor.
 */
#include "engine/backends/GlTextures.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"

namespace engine::backends {
namespace {

void setSampling()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE); // the only wrap ES 2 allows
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE); // for any size
}
} // namespace

GlTextures::GlTextures(GlFramebuffers& framebuffers) : framebuffers_(framebuffers)
{
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
}

GlTextures::~GlTextures()
{
    for (auto& [texture, copy] : copies_) {
        glDeleteTextures(1, &copy.name);
        texture->deviceCopyFreed();
    }
    for (auto& [name, fbo] : targets_)
        framebuffers_.remove(fbo);
}

void GlTextures::forget(const Texture& texture) { release(texture); }

void GlTextures::release(const Texture& texture)
{
    // Runs while the storage and both map entries still stand, so the callback can still draw with
    // the texture. The copies_ entry goes last, as the steps before it read the GL name from it.
    if (beforeRelease)
        beforeRelease(texture); // also for a texture queued but not yet uploaded
    auto copy = copies_.find(&texture);
    if (copy == copies_.end())
        return;
    if (auto it = targets_.find(copy->second.name); it != targets_.end()) {
        framebuffers_.remove(it->second);
        targets_.erase(it);
    }
    glDeleteTextures(1, &copy->second.name);
    copies_.erase(copy);
}

void GlTextures::freeCopy(const Texture& texture, bool targetToo)
{
    if (!copies_.count(&texture))
        return;
    // A device-only texture counts as a target even with no framebuffer here, since its pixels
    // cannot be uploaded again.
    bool target = framebuffer(texture) != 0 || texture.deviceOnly();
    if (target ? !targetToo : !texture.canUploadAgain())
        return;
    release(texture);
    texture.deviceCopyFreed();
}

void GlTextures::newFrame()
{
    // frame_ starts at 1, so the first sweep comes on the 59th call and later ones 60 calls apart.
    // An idle picture can outstay kIdleFrames by up to 59 frames.
    constexpr unsigned long kSweepFrames = 60;
    if (++frame_ % kSweepFrames != 0)
        return;
    // Collected first, because freeCopy erases from copies_ and would invalidate the iterator of a
    // loop running over it.
    std::vector<const Texture*> idle;
    for (const auto& [texture, copy] : copies_)
        if (frame_ - copy.frame > Texture::kIdleFrames)
            idle.push_back(texture);
    for (const Texture* texture : idle)
        freeCopy(*texture, false);
    if (!idle.empty())
        giveBackFreedMemory();
}

bool GlTextures::bind(const Texture& texture)
{
    if (auto it = copies_.find(&texture); it != copies_.end() && it->second.revision == texture.revision()) {
        it->second.frame = frame_;
        glBindTexture(GL_TEXTURE_2D, it->second.name);
        return true;
    }
    if (texture.deviceOnly())
        return false;
    const Image& image = texture.awaitPixels();
    // glTexImage2D reads width * height * 4 bytes without knowing the buffer's size, so a 2 x 3
    // picture has to bring exactly 24. The cast makes the product a size_t, which a large picture
    // does not overflow as it could an int.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return false;
    if (image.width > maxSize_ || image.height > maxSize_) {
        reportMissing(texture.name(), "picture is too large to draw: " + texture.name());
        return false;
    }
    // Looked up after the checks, so a refused picture adds no entry. A changed texture finds its
    // old entry and keeps its GL name.
    Copy& copy = copies_[&texture];
    copy.frame = frame_;
    upload(texture, image, copy);
    return true;
}

void GlTextures::upload(const Texture& texture, const Image& image, Copy& copy)
{
    if (!copy.name)
        glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    setSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    copy.revision = texture.revision();
    texture.pixelsUploaded(); // the device copied them
    if (afterUpload)
        afterUpload();
}

bool GlTextures::makeTarget(const Texture& texture)
{
    int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0 || w > maxSize_ || h > maxSize_)
        return false;
    // An existing target keeps what was drawn into it, and its framebuffer is not bound here.
    if (framebuffer(texture))
        return true;
    Copy& copy = copies_[&texture];
    if (!copy.name)
        glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    setSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    copy.revision = texture.revision();
    unsigned fbo = framebuffers_.make();
    // Attaches to whichever framebuffer is bound, so this relies on make() leaving the new one
    // bound.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // glClear obeys the colour mask and the scissor, so both are opened first, or part of the
        // storage would stay undefined. GlState does not see these changes, which is what its
        // forget() is for.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0); // new storage is undefined in ES 2
        glClear(GL_COLOR_BUFFER_BIT);
        targets_[copy.name] = fbo;
    } else {
        framebuffers_.remove(fbo);
    }
    return complete;
}

unsigned GlTextures::framebuffer(const Texture& texture) const
{
    auto copy = copies_.find(&texture);
    if (copy == copies_.end())
        return 0;
    auto it = targets_.find(copy->second.name);
    return it != targets_.end() ? it->second : 0;
}

} // namespace engine::backends
