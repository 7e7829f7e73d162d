#include "engine/backends/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace engine::backends {
namespace {

float areaOf(const Rect& r) { return r.empty() ? 0 : r.width * r.height; }

bool drawsOpaque(const Quad& quad)
{
    return quad.texture && quad.texture->opaque() && quad.blend == kBlendPremultiplied && quad.atFullAlpha();
}

// Hiders kept while walking back; a few large ones catch backgrounds and panels.
constexpr size_t kMaxHiders = 8;
// A partly hidden quad is cut into scissored parts (a draw call each) only when that spares
// this many pixels, and into no more parts than this.
constexpr float kMinSpared = 4096;
constexpr size_t kMaxParts = 10;

// What is left of `parts` outside `hider`. False, with `parts` as they were, when the hider
// does not reach them, or when the cut leaves something but spares too few pixels or makes
// too many parts.
bool cutAway(std::vector<Rect>& parts, const Rect& hider)
{
    std::vector<Rect> rest;
    float spared = 0;
    for (const Rect& p : parts) {
        Rect o = p.intersection(hider);
        if (o.empty()) {
            rest.push_back(p);
            continue;
        }
        spared += areaOf(o);
        if (o.maxY() < p.maxY())
            rest.push_back({p.x, o.maxY(), p.width, p.maxY() - o.maxY()});
        if (o.minY() > p.minY())
            rest.push_back({p.x, p.minY(), p.width, o.minY() - p.minY()});
        if (o.minX() > p.minX())
            rest.push_back({p.x, o.y, o.minX() - p.minX(), o.height});
        if (o.maxX() < p.maxX())
            rest.push_back({o.maxX(), o.y, p.maxX() - o.maxX(), o.height});
    }
    if (spared == 0 || (!rest.empty() && (spared < kMinSpared || rest.size() > kMaxParts)))
        return false;
    parts = std::move(rest);
    return true;
}

void keepLargest(std::vector<Rect>& hiders, const Rect& hides)
{
    if (hiders.size() < kMaxHiders) {
        hiders.push_back(hides);
        return;
    }
    auto smallest = std::min_element(hiders.begin(), hiders.end(),
                                     [](const Rect& a, const Rect& b) { return areaOf(a) < areaOf(b); });
    if (areaOf(*smallest) < areaOf(hides))
        *smallest = hides;
}

} // namespace

QuadBatch::QuadBatch() : states_{DrawState{}} {}

void QuadBatch::setArea(const Rect& area, Vec2 pixelsPerUnit)
{
    area_ = area;
    perUnit_ = pixelsPerUnit;
}

void QuadBatch::setState(const DrawState& state)
{
    if (state == states_.back())
        return;
    if (quads_.empty() || quads_.back().state != states_.size() - 1)
        states_.back() = state; // nothing was drawn under the old one
    else
        states_.push_back(state);
}

Rect QuadBatch::shownPart(const Rect& bounds) const
{
    const DrawState& state = states_.back();
    Rect shown = bounds.intersection(area_);
    if (state.clipped)
        shown = shown.intersection(state.clip);
    return state.mask == 0 ? Rect{} : shown;
}

bool QuadBatch::shows(const Rect& bounds) const { return !shownPart(bounds).empty(); }

bool QuadBatch::add(const Quad& quad)
{
    Rect bounds = shownPart(quad.bounds());
    if (bounds.empty() || !quad.texture || leavesAllAsItIs(quad))
        return false;
    quads_.push_back(
        {quad, bounds, static_cast<uint16_t>(states_.size() - 1), drawsOpaque(quad), hiddenBy(quad, bounds)});
    return true;
}

// The shader's colour is the texel times the premultiplied tint: all zero where the picture is
// clear or the alpha is 0. Such a source changes nothing under a blend that keeps what lies
// under a clear pixel; one that scales it otherwise (a zero or destination factor) must be drawn.
bool QuadBatch::leavesAllAsItIs(const Quad& quad)
{
    if (!quad.blend.clearKeepsBelow())
        return false;
    if (std::all_of(std::begin(quad.v), std::end(quad.v), [](const Vertex& v) { return v.color.a == 0; }))
        return true;
    float u0 = quad.v[0].u, u1 = u0, v0 = quad.v[0].v, v1 = v0;
    for (const Vertex& v : quad.v) {
        u0 = std::min(u0, v.u), u1 = std::max(u1, v.u);
        v0 = std::min(v0, v.v), v1 = std::max(v1, v.v);
    }
    // The texels it samples, from the lower-left corner, and one more on each side that the
    // filter reaches.
    Size size = quad.texture->size();
    Rect sampled{u0 * size.width - 1, (1 - v1) * size.height - 1, (u1 - u0) * size.width + 2,
                 (v1 - v0) * size.height + 2};
    return sampled.intersection(quad.texture->visibleBox()).empty();
}

// The whole pixels of the target that the quad sets to its own colour: an opaque picture's
// frame, or where a translucent one shows its opaque box, upright, at full alpha, with the
// plain blend and every channel written.
Rect QuadBatch::hiddenBy(const Quad& quad, const Rect& bounds) const
{
    if (states_.back().mask != 0xF || quad.blend != kBlendPremultiplied || !quad.atFullAlpha() || !quad.upright())
        return {};
    if (quad.texture->opaque())
        return innerPixels(bounds);
    Rect box = quad.texture->opaqueBox();
    const Vertex &ll = quad.v[0], &lr = quad.v[1], &ul = quad.v[2];
    if (box.empty() || ll.u == lr.u || ll.v == ul.v)
        return {};
    float tw = quad.texture->size().width, th = quad.texture->size().height;
    // A side inside the picture keeps a texel's margin, where filtering mixes in the pixels
    // beyond it; a side on the picture's edge needs none, since the edge pixels are repeated.
    float left = box.minX() + (box.minX() > 0 ? 1 : 0), right = box.maxX() - (box.maxX() < tw ? 1 : 0);
    float top = th - box.maxY() + (box.maxY() < th ? 1 : 0), bottom = th - box.minY() - (box.minY() > 0 ? 1 : 0);
    if (left >= right || top >= bottom)
        return {};
    // Target units per texel, signed by the way the picture runs (v counts rows from the top).
    float perU = (lr.x - ll.x) / ((lr.u - ll.u) * tw), perV = (ul.y - ll.y) / ((ul.v - ll.v) * th);
    float xa = ll.x + (left - ll.u * tw) * perU, xb = ll.x + (right - ll.u * tw) * perU;
    float ya = ll.y + (top - ll.v * th) * perV, yb = ll.y + (bottom - ll.v * th) * perV;
    Rect shown{std::min(xa, xb), std::min(ya, yb), std::abs(xb - xa), std::abs(yb - ya)};
    return innerPixels(shown.intersection(bounds));
}

// The pixels any part of the box touches.
Rect QuadBatch::outerPixels(const Rect& box) const
{
    float x0 = std::floor(box.minX() * perUnit_.x), x1 = std::ceil(box.maxX() * perUnit_.x);
    float y0 = std::floor(box.minY() * perUnit_.y), y1 = std::ceil(box.maxY() * perUnit_.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels wholly inside the box: the centre of each lies inside it, so a quad covering
// the box draws them all.
Rect QuadBatch::innerPixels(const Rect& box) const
{
    if (box.empty())
        return {};
    float x0 = std::ceil(box.minX() * perUnit_.x), x1 = std::floor(box.maxX() * perUnit_.x);
    float y0 = std::ceil(box.minY() * perUnit_.y), y1 = std::floor(box.maxY() * perUnit_.y);
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

bool QuadBatch::uses(const Texture* texture) const
{
    return std::any_of(quads_.begin(), quads_.end(), [&](const QueuedQuad& q) { return q.quad.texture == texture; });
}

size_t QuadBatch::cull()
{
    std::vector<Rect> hiders;
    std::vector<std::vector<Rect>> parts(quads_.size()); // empty: drawn whole
    std::vector<bool> hidden(quads_.size(), false);
    for (size_t i = quads_.size(); i-- > 0;) {
        const QueuedQuad& q = quads_[i];
        std::vector<Rect> rest{outerPixels(q.bounds)};
        // The hiders that take most of it first: the parts a cut may make are few.
        std::sort(hiders.begin(), hiders.end(), [&](const Rect& a, const Rect& b) {
            return areaOf(a.intersection(rest.front())) > areaOf(b.intersection(rest.front()));
        });
        bool cut = false;
        for (const Rect& h : hiders)
            cut = cutAway(rest, h) || cut;
        if (rest.empty()) {
            hidden[i] = true;
            continue;
        }
        if (cut)
            parts[i] = std::move(rest);
        if (!q.hides.empty())
            keepLargest(hiders, q.hides);
    }
    Rect whole = outerPixels(area_);
    coversTarget_ = std::any_of(hiders.begin(), hiders.end(), [&](const Rect& h) { return h.covers(whole); });
    DrawState inForce = states_.back();
    std::vector<QueuedQuad> kept;
    kept.reserve(quads_.size());
    for (size_t i = 0; i < quads_.size(); ++i)
        if (!hidden[i])
            split(quads_[i], parts[i], kept);
    states_.push_back(inForce); // the parts' clips came after it
    size_t dropped = quads_.size() - std::count(hidden.begin(), hidden.end(), false);
    quads_ = std::move(kept);
    return dropped;
}

// The quad once for each part (whole pixels of the target), scissored to it: the same
// pixels as the whole quad gives there.
void QuadBatch::split(const QueuedQuad& q, const std::vector<Rect>& parts, std::vector<QueuedQuad>& into)
{
    if (parts.empty() || states_.size() + parts.size() >= 0xFFF0) {
        into.push_back(q);
        return;
    }
    for (const Rect& p : parts) {
        Rect part{p.x / perUnit_.x, p.y / perUnit_.y, p.width / perUnit_.x, p.height / perUnit_.y};
        DrawState clipped = states_[q.state];
        clipped.clip = clipped.clipped ? clipped.clip.intersection(part) : part;
        clipped.clipped = true;
        states_.push_back(clipped);
        QueuedQuad piece = q;
        piece.state = static_cast<uint16_t>(states_.size() - 1);
        piece.bounds = q.bounds.intersection(part);
        into.push_back(piece);
    }
}

std::vector<QuadRun> QuadBatch::runs() const
{
    std::vector<QuadRun> out;
    for (size_t i = 0; i < quads_.size(); ++i) {
        const QueuedQuad& q = quads_[i];
        if (!out.empty()) {
            QuadRun& last = out.back();
            if (last.texture == q.quad.texture && last.opaque == q.opaque && last.state == q.state &&
                (q.opaque || last.blend == q.quad.blend)) {
                ++last.count;
                continue;
            }
        }
        out.push_back({q.quad.texture, q.quad.blend, q.opaque, q.state, i, 1});
    }
    return out;
}

void QuadBatch::clear()
{
    quads_.clear();
    states_.erase(states_.begin(), states_.end() - 1);
}

} // namespace engine::backends
