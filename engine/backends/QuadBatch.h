#pragma once
// The quads of one target waiting to be drawn, with the clip and colour mask each was drawn
// under. Before drawing, what later pictures hide is not drawn: a quad wholly under the
// opaque box of a later upright picture (an opaque picture's whole frame, a translucent one's
// largest box of opaque pixels) is dropped, one partly under it is scissored to the rest when
// that saves enough, and the rest fall into runs of one texture and one blend: a draw call
// each. The target ends byte for byte as drawing every quad in turn leaves it.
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
    Rect hides;          // whole pixels of the target it sets whatever lies under (empty: none)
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
    // The target's box in design units (quads wholly outside it are skipped) and its pixels
    // per design unit.
    void setArea(const Rect& area, Vec2 pixelsPerUnit);
    void setState(const DrawState& state);
    const DrawState& state() const { return states_.back(); }
    const DrawState& stateAt(uint16_t index) const { return states_[index]; }
    // False when the quad cannot show (off the target, outside the clip, masked out, or
    // leaving every pixel as it is: clear where it lands, or at alpha 0 with a blend that
    // keeps the destination under a clear source).
    bool add(const Quad& quad);
    // Whether anything drawn within these bounds could show now, as add() decides.
    bool shows(const Rect& bounds) const;
    bool empty() const { return quads_.empty(); }
    // Time to draw: the state numbers are 16 bits.
    bool full() const { return states_.size() >= 0xFFFF; }
    bool uses(const Texture* texture) const;
    // Drops the hidden quads and scissors the partly hidden ones; how many were dropped.
    size_t cull();
    // After cull(): whether some quad sets every pixel of the target, so that what the
    // target held before (a clear) cannot show.
    bool coversTarget() const { return coversTarget_; }
    std::vector<QuadRun> runs() const;
    const std::vector<QueuedQuad>& quads() const { return quads_; }
    // Forgets the quads; the state in force stays.
    void clear();

private:
    static bool leavesAllAsItIs(const Quad& quad);
    Rect hiddenBy(const Quad& quad, const Rect& bounds) const;
    Rect outerPixels(const Rect& bounds) const;
    Rect innerPixels(const Rect& box) const;
    void split(const QueuedQuad& q, const std::vector<Rect>& parts, std::vector<QueuedQuad>& into);
    Rect shownPart(const Rect& bounds) const; // empty when nothing shows
    Rect area_;
    Vec2 perUnit_{1, 1};
    bool coversTarget_ = false;
    std::vector<DrawState> states_;
    std::vector<QueuedQuad> quads_;
};

} // namespace engine::backends
