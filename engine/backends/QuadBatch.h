#pragma once
// The quads of one target waiting to be drawn, with the clip and colour mask each was drawn
// under. Before drawing, quads wholly hidden by a later opaque axis-aligned picture are
// dropped, a quad whose top or bottom is hidden is clipped to the rest, and the rest fall into
// runs of one texture and one blend: a draw call each. A translucent picture hides what lies
// under its band of opaque rows.
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::backends {

struct DrawState {
    Rect clip; // design units of the target
    bool clipped = false;
    uint8_t mask = 0xF; // bits: red, green, blue, alpha
    bool operator==(const DrawState&) const = default;
};

struct QueuedQuad {
    Quad quad;
    Rect bounds; // of the four corners, cut to the clip
    uint16_t state = 0;
    bool opaque = false; // drawn without blending: an opaque picture at full alpha, plain blend
    Rect hides;          // what it wholly covers with full alpha (empty: nothing)
};

struct QuadRun {
    const Texture* texture;
    BlendFunc blend;
    bool opaque;
    uint16_t state;
    size_t first, count;
};

class QuadBatch {
public:
    QuadBatch();
    // The target's box in design units: quads wholly outside it are skipped.
    void setArea(const Rect& area) { area_ = area; }
    void setState(const DrawState& state);
    const DrawState& state() const { return states_.back(); }
    const DrawState& stateAt(uint16_t index) const { return states_[index]; }
    // False when the quad cannot show (off the target, outside the clip, masked out).
    bool add(const Quad& quad);
    // Whether anything drawn within these bounds could show now, as add() decides.
    bool shows(const Rect& bounds) const;
    bool empty() const { return quads_.empty(); }
    // Time to draw: the state numbers are 16 bits.
    bool full() const { return states_.size() >= 0xFFFF; }
    bool uses(const Texture* texture) const;
    // Drops the hidden quads; how many went.
    size_t cull();
    std::vector<QuadRun> runs() const;
    const std::vector<QueuedQuad>& quads() const { return quads_; }
    // Forgets the quads; the state in force stays.
    void clear();

private:
    static bool axisAligned(const Quad& quad);
    static Rect opaqueBand(const Quad& quad, const Rect& bounds);
    // Clips the quad to the part outside `hider` when that covers its whole top or bottom.
    void trim(QueuedQuad& q, const Rect& hider);
    Rect shownPart(const Rect& bounds) const; // empty when nothing shows
    Rect area_;
    std::vector<DrawState> states_;
    std::vector<QueuedQuad> quads_;
};

} // namespace engine::backends
