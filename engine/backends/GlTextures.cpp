#include "engine/backends/GlTextures.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"

namespace engine::backends {
namespace {
GlTextures* current = nullptr;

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
    current = this;
    Texture::onDestroy = &GlTextures::released;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
}

GlTextures::~GlTextures()
{
    for (const Texture* texture : known_) {
        glDeleteTextures(1, &texture->deviceId);
        texture->deviceId = 0;
        texture->deviceRevision = 0;
        texture->deviceCopyFreed();
    }
    for (auto& [name, fbo] : targets_)
        framebuffers_.remove(fbo);
    if (current == this) {
        current = nullptr;
        Texture::onDestroy = nullptr;
    }
}

void GlTextures::released(const Texture& texture)
{
    if (current)
        current->release(texture);
}

void GlTextures::release(const Texture& texture)
{
    if (beforeRelease)
        beforeRelease(texture); // also for a texture queued but not yet uploaded
    if (!known_.erase(&texture))
        return;
    if (auto it = targets_.find(texture.deviceId); it != targets_.end()) {
        framebuffers_.remove(it->second);
        targets_.erase(it);
    }
    glDeleteTextures(1, &texture.deviceId);
    texture.deviceId = 0;
}

void GlTextures::freeCopy(const Texture& texture, bool targetToo)
{
    if (!known_.count(&texture))
        return;
    bool target = framebuffer(texture) != 0 || texture.deviceOnly();
    if (target ? !targetToo : !texture.uploadsAgain())
        return;
    release(texture);
    texture.deviceRevision = 0;
    texture.deviceCopyFreed();
}

void GlTextures::newFrame()
{
    constexpr unsigned long kSweepFrames = 60;
    if (++frame_ % kSweepFrames != 0)
        return;
    std::vector<const Texture*> idle;
    for (const Texture* texture : known_)
        if (frame_ - texture->deviceFrame > Texture::kIdleFrames)
            idle.push_back(texture);
    for (const Texture* texture : idle)
        freeCopy(*texture, false);
    if (!idle.empty())
        giveBackFreedMemory();
}

bool GlTextures::bind(const Texture& texture)
{
    texture.deviceFrame = frame_;
    if (texture.deviceId && texture.deviceRevision == texture.revision()) {
        glBindTexture(GL_TEXTURE_2D, texture.deviceId);
        return true;
    }
    return !texture.deviceOnly() && upload(texture);
}

bool GlTextures::upload(const Texture& texture)
{
    const Image& image = texture.awaitPixels();
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return false;
    if (image.width > maxSize_ || image.height > maxSize_) {
        reportMissing(texture.name(), "picture is too large to draw: " + texture.name());
        return false;
    }
    if (!texture.deviceId)
        glGenTextures(1, &texture.deviceId);
    known_.insert(&texture);
    glBindTexture(GL_TEXTURE_2D, texture.deviceId);
    setSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    texture.deviceRevision = texture.revision();
    texture.pixelsUploaded(); // the device copied them
    return true;
}

bool GlTextures::makeTarget(const Texture& texture)
{
    int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0 || w > maxSize_ || h > maxSize_)
        return false;
    if (framebuffer(texture))
        return true;
    if (!texture.deviceId)
        glGenTextures(1, &texture.deviceId);
    known_.insert(&texture);
    glBindTexture(GL_TEXTURE_2D, texture.deviceId);
    setSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    texture.deviceRevision = texture.revision();
    unsigned fbo = framebuffers_.make();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.deviceId, 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0); // new storage is undefined in ES 2
        glClear(GL_COLOR_BUFFER_BIT);
        targets_[texture.deviceId] = fbo;
    } else {
        framebuffers_.remove(fbo);
    }
    return complete;
}

unsigned GlTextures::framebuffer(const Texture& texture) const
{
    auto it = targets_.find(texture.deviceId);
    return texture.deviceId && it != targets_.end() ? it->second : 0;
}

} // namespace engine::backends
