/*
 * Measures quads and boxes for code that clips or tracks what was drawn, and keeps one pointer,
 * shared by the whole program, to the device renderer; it is null until setDevice and not owned
 * here.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {
Renderer* current = nullptr;
}

Rect Quad::bounds() const
{
    float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0;
    for (const Vertex& corner : v) {
        x0 = std::min(x0, corner.x), x1 = std::max(x1, corner.x);
        y0 = std::min(y0, corner.y), y1 = std::max(y1, corner.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect filterReach(const Rect& box)
{
    // A box from x 2.3 to 5.1 becomes 1 to 7: floor and ceil give 2 and 6, then one more each way.
    float x0 = std::floor(box.minX()) - 1, y0 = std::floor(box.minY()) - 1;
    return {x0, y0, std::ceil(box.maxX()) + 1 - x0, std::ceil(box.maxY()) + 1 - y0};
}

bool Quad::upright() const
{
    // Positions may differ by rounding from the transforms, while the texture coordinates must
    // match exactly.
    auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    return same(v[0].y, v[1].y) && same(v[2].y, v[3].y) && same(v[0].x, v[2].x) && same(v[1].x, v[3].x) &&
           v[0].v == v[1].v && v[2].v == v[3].v && v[0].u == v[2].u && v[1].u == v[3].u && v[0].x != v[1].x &&
           v[0].y != v[2].y;
}

bool Quad::atFullAlpha() const
{
    return std::all_of(std::begin(v), std::end(v), [](const Vertex& corner) { return corner.color.a == 255; });
}

Renderer* Renderer::device() { return current; }

void Renderer::setDevice(Renderer* renderer) { current = renderer; }

bool Renderer::offer(const Texture& picture)
{
    picture.awaitMeasures();
    return true;
}

} // namespace engine
