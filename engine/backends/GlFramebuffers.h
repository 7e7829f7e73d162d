#pragma once
// Framebuffers: the one place that makes, binds and deletes them, so it knows which is bound
// without asking the driver. On the one driver that needs it, drawing waits for the device
// before it goes into another framebuffer (see GlFramebuffers.cpp). Needs a current context.
#include <string_view>

namespace engine::backends {

class GlFramebuffers {
public:
    // Reads once, from the driver's name, whether a switch waits.
    GlFramebuffers();
    GlFramebuffers(const GlFramebuffers&) = delete;
    GlFramebuffers& operator=(const GlFramebuffers&) = delete;

    // A new framebuffer, bound.
    unsigned make();
    // Binds the framebuffer (0: the screen's) unless it is bound already.
    void bind(unsigned framebuffer);
    // Deletes the framebuffer; when it was bound, the screen's is bound now, as GL does.
    void remove(unsigned framebuffer);
    unsigned bound() const { return bound_; }
    bool waitsOnSwitch() const { return waits_; }

    // Whether the driver that calls itself `renderer` (GL_RENDERER) must finish what it was
    // drawing before drawing goes into another framebuffer.
    static bool waitsOnSwitch(std::string_view renderer);

private:
    bool waits_ = false;
    bool known_ = false; // false until the first bind: what the context had bound is not asked
    unsigned bound_ = 0;
};

} // namespace engine::backends
