#pragma once
// Stamps laid in turn into a canvas as a mask: upright copies of one picture, each blended
// over what is there, whose alpha a fill drawn next through the canvas's alpha (a source
// factor of destination alpha, a destination factor of zero) turns into paint.
//
// Laying each stamp whole shades every pixel of it, and stamps a unit apart overlap many
// times over. Yet where one stamp lays full alpha, the alpha stays full whatever comes
// before or after it, and a clear pixel of a stamp leaves what lies under it. So the canvas
// is cut into cells: a cell that lies wholly in the fully opaque part of one stamp takes
// only that part of that stamp; the other cells, joined into a few boxes, take every stamp
// that reaches them, in their order, clipped to the box. The alpha ends byte for byte as
// laying each whole leaves it. The colours under the stamps do not: the fill that follows
// sets them from the alpha alone.
#include <vector>

#include "engine/render/RenderTexture.h"

namespace engine {

class StampMask {
public:
    // Measures the fully opaque pixels of the stamps' picture, row by row.
    explicit StampMask(const Texture& picture);
    // Lays the stamps, in order, into the open canvas; its painted box grows as laying each
    // whole grows it. A few stamps, or stamps of another picture, turned, or not fully opaque
    // themselves, are laid whole.
    void lay(RenderTexture& canvas, const std::vector<Handle<Sprite>>& stamps) const;

private:
    struct Laid;
    struct Patch;
    // The stamp's quad when the cells can be cut for it.
    bool laidFlat(Node& stamp, Laid& laid) const;
    // Every pixel of the cell (whole pixels of the canvas) takes full alpha from the stamp.
    bool fillsCell(const Laid& laid, const Rect& cell) const;
    std::vector<Rect> cutRow(const std::vector<Laid>& laid, float y, const Rect& area,
                             std::vector<Patch>& patches) const;
    static void join(std::vector<Rect>& boxes, const std::vector<Rect>& row);
    static Quad cutQuad(const Laid& laid, const Rect& box);
    int chooseStamp(const std::vector<Laid>& laid, const Rect& cell, int previous) const;

    const Texture* picture_;
    int width_, height_;
    std::vector<int> firstOpaque_, lastOpaque_; // per row from the top; first > last: none
};

} // namespace engine
