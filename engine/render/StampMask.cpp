#include "engine/render/StampMask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Cells are this many pixels square: smaller ones hug a stamp's rim closer, larger ones
// make fewer draws.
constexpr int kCell = 8;
// Fewer stamps than this overlap too little to repay the clipped draws: they are laid whole.
// (Measured on the software renderer: 20 stamps a unit apart cost the same either way, 40
// half as much cut, 200 a third; 5 more cut than whole.)
constexpr size_t kFewest = 20;

// Keeps the quads a node would draw.
class QuadCatcher : public Renderer {
public:
    void drawQuad(const Quad& q) override { quads.push_back(q); }
    void setColorMask(bool, bool, bool, bool) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void flush() override {}
    std::vector<Quad> quads;
};

} // namespace

struct StampMask::Laid {
    Quad quad;
    Rect reach; // whole pixels its fragments can fall on, one more on each side
    Vec2 centre;
};

// A stretch of a row of cells that one stamp fills.
struct StampMask::Patch {
    Rect box;
    int stamp;
};

StampMask::StampMask(const Texture& picture)
    : picture_(&picture), width_(picture.width()), height_(picture.height()), firstOpaque_(height_, width_),
      lastOpaque_(height_, -1)
{
    const Image& image = picture.awaitPixels();
    if (image.empty() || image.rgba.empty())
        return; // no pixels: no cell is taken by one stamp, and every stamp is laid where it reaches
    for (int y = 0; y < height_; ++y) {
        // The longest run of full alpha in the row.
        for (int x = 0, start = 0; x <= width_; ++x) {
            if (x < width_ && image.pixel(x, y)[3] == 255)
                continue;
            if (x - start > lastOpaque_[y] - firstOpaque_[y] + 1)
                firstOpaque_[y] = start, lastOpaque_[y] = x - 1;
            start = x + 1;
        }
    }
}

bool StampMask::laidFlat(Node& stamp, Laid& laid) const
{
    QuadCatcher catcher;
    stamp.visit(catcher, Affine::identity(), 1.0f);
    if (catcher.quads.size() != 1)
        return false;
    const Quad& q = catcher.quads.front();
    if (q.texture != picture_ || q.blend != kBlendPremultiplied || !q.atFullAlpha() || !q.upright())
        return false;
    laid.quad = q;
    Rect bounds = q.bounds();
    laid.reach = filterReach(bounds);
    laid.centre = bounds.centre();
    return true;
}

// A pixel's centre, mapped through the quad, falls between four texels that filtering mixes;
// the cell is filled when, one texel further on every side, all of them have full alpha, so
// that no rounding of the interpolation can reach a texel that has not.
bool StampMask::fillsCell(const Laid& laid, const Rect& cell) const
{
    const Vertex *low = &laid.quad.v[0], *right = &laid.quad.v[1], *high = &laid.quad.v[2];
    auto column = [&](float x) {
        float u = low->u + (x - low->x) / (right->x - low->x) * (right->u - low->u);
        return u * float(width_) - 0.5f;
    };
    auto row = [&](float y) { // from the top
        float v = low->v + (y - low->y) / (high->y - low->y) * (high->v - low->v);
        return v * float(height_) - 0.5f;
    };
    float a = column(cell.minX() + 0.5f), b = column(cell.maxX() - 0.5f);
    float c = row(cell.minY() + 0.5f), d = row(cell.maxY() - 0.5f);
    int firstColumn = int(std::floor(std::min(a, b))) - 1, lastColumn = int(std::floor(std::max(a, b))) + 2;
    int firstRow = int(std::floor(std::min(c, d))) - 1, lastRow = int(std::floor(std::max(c, d))) + 2;
    if (firstColumn < 0 || lastColumn >= width_ || firstRow < 0 || lastRow >= height_)
        return false;
    for (int r = firstRow; r <= lastRow; ++r)
        if (firstOpaque_[r] > firstColumn || lastOpaque_[r] < lastColumn)
            return false;
    return true;
}

// The stamp of the cell on its left if it fills this one too (so that cells join), else the
// ones nearest the cell along the trail.
int StampMask::chooseStamp(const std::vector<Laid>& laid, const Rect& cell, int previous) const
{
    if (previous >= 0 && fillsCell(laid[previous], cell))
        return previous;
    int last = int(laid.size()) - 1, nearest = 0;
    Vec2 along = laid[last].centre - laid[0].centre, to = cell.centre() - laid[0].centre;
    float length = along.x * along.x + along.y * along.y;
    if (length > 0) {
        float t = std::clamp((to.x * along.x + to.y * along.y) / length, 0.0f, 1.0f);
        nearest = int(std::lround(t * float(last)));
    }
    for (int k : {nearest, nearest - 1, nearest + 1, nearest - 2, nearest + 2})
        if (k >= 0 && k <= last && k != previous && fillsCell(laid[k], cell))
            return k;
    return -1;
}

// One row of cells: the stretches that one stamp fills go to `patches`; the others, side by
// side joined, are returned.
std::vector<Rect> StampMask::cutRow(const std::vector<Laid>& laid, float y, const Rect& area,
                                    std::vector<Patch>& patches) const
{
    std::vector<Rect> reached;
    float height = std::min(float(kCell), area.maxY() - y);
    int previous = -1;
    for (float x = area.minX(); x < area.maxX(); x += kCell) {
        Rect cell{x, y, std::min(float(kCell), area.maxX() - x), height};
        int stamp = chooseStamp(laid, cell, previous);
        bool joins = stamp == previous && (stamp >= 0 ? !patches.empty() : !reached.empty());
        if (joins)
            (stamp >= 0 ? patches.back().box : reached.back()).width += cell.width;
        else if (stamp >= 0)
            patches.push_back({cell, stamp});
        else
            reached.push_back(cell);
        previous = stamp;
    }
    return reached;
}

// A stretch lengthens the box of the row below it when their ends lie near and the widened
// box overlaps no other: boxes must not overlap, or a stamp would be laid twice there.
void StampMask::join(std::vector<Rect>& boxes, const std::vector<Rect>& row)
{
    size_t below = boxes.size();
    for (const Rect& r : row) {
        auto near = [&](const Rect& o) {
            return o.maxY() == r.minY() && std::abs(o.minX() - r.minX()) <= 2 * kCell &&
                   std::abs(o.maxX() - r.maxX()) <= 2 * kCell;
        };
        auto o = std::find_if(boxes.begin(), boxes.begin() + long(below), near);
        if (o != boxes.begin() + long(below)) {
            float x0 = std::min(o->minX(), r.minX()), x1 = std::max(o->maxX(), r.maxX());
            Rect wider{x0, o->minY(), x1 - x0, r.maxY() - o->minY()};
            auto clash = [&](const Rect& other) { return &other != &*o && other.overlaps(wider); };
            bool free =
                std::none_of(boxes.begin(), boxes.end(), clash) &&
                std::none_of(row.begin(), row.end(), [&](const Rect& s) { return &s != &r && s.overlaps(wider); });
            if (free) {
                *o = wider;
                continue;
            }
        }
        boxes.push_back(r);
    }
}

// A patch is drawn as the part of its stamp's quad over it: every pixel it covers samples full
// alpha only, so no rounding of the cut quad can change what it leaves, and no clip is needed.
Quad StampMask::cutQuad(const Laid& laid, const Rect& box)
{
    const Quad& q = laid.quad;
    auto u = [&](float x) { return q.v[0].u + (x - q.v[0].x) / (q.v[1].x - q.v[0].x) * (q.v[1].u - q.v[0].u); };
    auto v = [&](float y) { return q.v[0].v + (y - q.v[0].y) / (q.v[2].y - q.v[0].y) * (q.v[2].v - q.v[0].v); };
    Quad cut = q;
    float xs[4] = {box.minX(), box.maxX(), box.minX(), box.maxX()};
    float ys[4] = {box.minY(), box.minY(), box.maxY(), box.maxY()};
    for (int i = 0; i < 4; ++i)
        cut.v[i] = {xs[i], ys[i], u(xs[i]), v(ys[i]), q.v[i].color};
    return cut;
}

void StampMask::lay(RenderTexture& canvas, const std::vector<Handle<Sprite>>& stamps) const
{
    std::vector<Laid> laid(stamps.size());
    bool flat = true;
    for (size_t i = 0; i < stamps.size() && flat; ++i)
        flat = laidFlat(*stamps[i], laid[i]);
    Renderer* device = Renderer::device();
    if (!flat || !device || stamps.size() < kFewest) {
        for (const auto& stamp : stamps)
            canvas.drawNode(*stamp);
        return;
    }
    // Under an empty clip a stamp draws nothing but still widens the canvas's painted box.
    device->pushClip({});
    for (const auto& stamp : stamps)
        canvas.drawNode(*stamp);
    device->popClip();
    float x0 = float(canvas.pixelsWide()), y0 = float(canvas.pixelsHigh()), x1 = 0, y1 = 0;
    for (const Laid& l : laid) {
        x0 = std::min(x0, l.reach.minX()), x1 = std::max(x1, l.reach.maxX());
        y0 = std::min(y0, l.reach.minY()), y1 = std::max(y1, l.reach.maxY());
    }
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, float(canvas.pixelsWide())), y1 = std::min(y1, float(canvas.pixelsHigh()));
    std::vector<Patch> patches;
    std::vector<Rect> reached;
    for (float y = y0; y < y1; y += kCell)
        join(reached, cutRow(laid, y, {x0, y0, x1 - x0, y1 - y0}, patches));
    for (const Rect& box : reached) {
        device->pushClip(box);
        for (size_t i = 0; i < stamps.size(); ++i)
            if (laid[i].reach.overlaps(box))
                canvas.drawNode(*stamps[i]);
        device->popClip();
    }
    // The patches and the boxes share no pixel, so either may go first; laid last, the
    // patches stay one draw (laid before the boxes, the batch would cut them into several).
    for (const Patch& p : patches)
        device->drawQuad(cutQuad(laid[p.stamp], p.box));
}

} // namespace engine
