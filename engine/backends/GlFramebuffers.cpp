#include "engine/backends/GlFramebuffers.h"

#include <GLES2/gl2.h>

namespace engine::backends {

GlFramebuffers::GlFramebuffers()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    waits_ = renderer && waitsOnSwitch(renderer);
}

// Mesa's software rasteriser keeps the storage of every picture and target that a batch of
// drawing used until it starts another batch in the same place, and a batch started while an
// earlier one is still being drawn takes a place of its own. Painting draws a stroke into a
// canvas, then the screen: without the wait, the pictures drawn on the screen just after a
// stroke stay allocated, deleted or not, long after their scene has gone (10 MiB of the
// cake's, for the rest of the story). Waiting before drawing goes into another framebuffer
// keeps one place in use. A GPU's driver frees a deleted picture once its drawing is done, and
// there the wait would only stall each paint move. Only the painting and the picture capture
// switch framebuffers within a frame.
bool GlFramebuffers::waitsOnSwitch(std::string_view renderer) { return renderer.starts_with("llvmpipe"); }

unsigned GlFramebuffers::make()
{
    unsigned framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    bind(framebuffer);
    return framebuffer;
}

void GlFramebuffers::bind(unsigned framebuffer)
{
    if (known_ && framebuffer == bound_)
        return;
    if (known_ && waits_)
        glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    bound_ = framebuffer;
    known_ = true;
}

void GlFramebuffers::remove(unsigned framebuffer)
{
    glDeleteFramebuffers(1, &framebuffer);
    if (framebuffer == bound_)
        bound_ = 0;
}

} // namespace engine::backends
