#include "engine/backends/QuadBatch.h"

#include <algorithm>

namespace engine::backends {
namespace {

Rect boundsOf(const Quad& quad)
{
    float x0 = quad.v[0].x, x1 = x0, y0 = quad.v[0].y, y1 = y0;
    for (const Vertex& v : quad.v) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The common part of two boxes; empty (zero or negative size) when they only touch.
Rect overlap(const Rect& a, const Rect& b)
{
    float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

bool drawsOpaque(const Quad& quad)
{
    if (!quad.texture || !quad.texture->opaque() || quad.blend != kBlendPremultiplied)
        return false;
    return std::all_of(std::begin(quad.v), std::end(quad.v), [](const Vertex& v) { return v.color.a == 255; });
}

// Hiders kept while walking back; a few large ones catch backgrounds and panels.
constexpr size_t kMaxHiders = 8;

} // namespace

QuadBatch::QuadBatch() : states_{DrawState{}} {}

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
    Rect shown = overlap(bounds, area_);
    if (state.clipped)
        shown = overlap(shown, state.clip);
    return state.mask == 0 ? Rect{} : shown;
}

bool QuadBatch::shows(const Rect& bounds) const { return !shownPart(bounds).empty(); }

bool QuadBatch::add(const Quad& quad)
{
    Rect bounds = shownPart(boundsOf(quad));
    if (bounds.empty() || !quad.texture)
        return false;
    bool opaque = drawsOpaque(quad);
    quads_.push_back(
        {quad, bounds, static_cast<uint16_t>(states_.size() - 1), opaque, opaque ? bounds : opaqueBand(quad, bounds)});
    return true;
}

// The screen box of the texture's opaque rows, less a texel and a pixel at the top and the
// bottom, where filtering mixes in the rows beyond; empty unless drawn at full alpha with the
// plain blend, upright.
Rect QuadBatch::opaqueBand(const Quad& quad, const Rect& bounds)
{
    if (quad.blend != kBlendPremultiplied || !axisAligned(quad))
        return {};
    if (!std::all_of(std::begin(quad.v), std::end(quad.v), [](const Vertex& v) { return v.color.a == 255; }))
        return {};
    Rect rows = quad.texture->opaqueRows();
    const Vertex &low = quad.v[0], &high = quad.v[2];
    if (rows.empty() || low.v == high.v)
        return {};
    float th = quad.texture->size().height, perV = (high.y - low.y) / (high.v - low.v);
    float ya = low.y + (1 - rows.maxY() / th - low.v) * perV, yb = low.y + (1 - rows.minY() / th - low.v) * perV;
    float margin = std::abs(perV) / th + 1;
    float y0 = std::min(ya, yb) + margin, y1 = std::max(ya, yb) - margin;
    Rect band = overlap({bounds.x, y0, bounds.width, y1 - y0}, bounds);
    return band.empty() ? Rect{} : band;
}

bool QuadBatch::uses(const Texture* texture) const
{
    return std::any_of(quads_.begin(), quads_.end(), [&](const QueuedQuad& q) { return q.quad.texture == texture; });
}

bool QuadBatch::axisAligned(const Quad& quad)
{
    auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    const Vertex* v = quad.v;
    return same(v[0].y, v[1].y) && same(v[2].y, v[3].y) && same(v[0].x, v[2].x) && same(v[1].x, v[3].x);
}

size_t QuadBatch::cull()
{
    std::vector<Rect> hiders;
    std::vector<bool> hidden(quads_.size(), false);
    DrawState inForce = states_.back();
    for (size_t i = quads_.size(); i-- > 0;) {
        const QueuedQuad& q = quads_[i];
        if (std::any_of(hiders.begin(), hiders.end(), [&](const Rect& h) { return h.covers(q.bounds); })) {
            hidden[i] = true;
            continue;
        }
        for (const Rect& h : hiders)
            trim(quads_[i], h);
        if (q.hides.empty() || states_[q.state].mask != 0xF || !axisAligned(q.quad))
            continue;
        Rect hides = overlap(q.hides, q.bounds);
        if (hides.empty())
            continue;
        if (hiders.size() < kMaxHiders)
            hiders.push_back(hides);
        else {
            auto smallest = std::min_element(hiders.begin(), hiders.end(), [](const Rect& a, const Rect& b) {
                return a.width * a.height < b.width * b.height;
            });
            if (smallest->width * smallest->height < hides.width * hides.height)
                *smallest = hides;
        }
    }
    states_.push_back(inForce); // the trimmed quads' clips came after it
    size_t before = quads_.size(), i = 0;
    std::erase_if(quads_, [&](const QueuedQuad&) { return hidden[i++]; });
    return before - quads_.size();
}

// The clip keeps the hider's edge row (a pixel into it): scissors round to whole pixels.
void QuadBatch::trim(QueuedQuad& q, const Rect& hider)
{
    Rect b = q.bounds;
    if (hider.minX() > b.minX() || hider.maxX() < b.maxX() || states_.size() >= 0xFFF0)
        return;
    Rect rest;
    if (hider.minY() <= b.minY() && hider.maxY() - 1 > b.minY())
        rest = {b.x, hider.maxY() - 1, b.width, b.maxY() - (hider.maxY() - 1)};
    else if (hider.maxY() >= b.maxY() && hider.minY() + 1 < b.maxY())
        rest = {b.x, b.minY(), b.width, hider.minY() + 1 - b.minY()};
    if (rest.empty() || rest.height >= b.height)
        return;
    DrawState clipped = states_[q.state];
    clipped.clip = clipped.clipped ? overlap(clipped.clip, rest) : rest;
    clipped.clipped = true;
    states_.push_back(clipped);
    q.state = static_cast<uint16_t>(states_.size() - 1);
    q.bounds = overlap(q.bounds, rest);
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
