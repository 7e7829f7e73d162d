#pragma once
// The canvases that keep the cake's paint. A stroke stamps discs along the finger's path
// into a stroke canvas and then draws a fill picture over it with a destination-alpha blend,
// so the fill shows only where stamps lie and only inside its own outline; every move the
// stroke canvas goes into the canvas that keeps all paint. Fills lie under the background
// and are only ever drawn into a canvas.
#include <array>
#include <optional>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/StampMask.h"
#include "engine/scene/Sprite.h"

namespace plum {

class PaintCanvases {
public:
    // The four canvases and the fills, children of `layer`.
    void build(engine::Node& layer);
    // Stamps from `from` to `to` into `stroke`, less `stampOffset`, then `fill` once, then
    // the stroke into paintCanvas. False when the move was under one unit: `from` stays.
    bool paint(engine::RenderTexture& stroke, engine::Sprite& fill, engine::Vec2 from, engine::Vec2 to,
               engine::Vec2 stampOffset);
    // The stroke's content into `keeper`; the stroke is hidden and emptied.
    void bake(engine::RenderTexture& stroke, engine::RenderTexture& keeper);
    // A fill set to picture `file`, drawn through the stamps from now on.
    void blendThrough(engine::Sprite& fill, const std::string& file);

    engine::RenderTexture* paintCanvas = nullptr;  // every stroke of both tools, never cleared
    engine::RenderTexture* colourStroke = nullptr; // the stamps of the current brush colour
    engine::RenderTexture* creamCanvas = nullptr;  // cream strokes moved in at cream picks
    engine::RenderTexture* creamStroke = nullptr;  // the stamps of the current cream
    std::array<engine::Sprite*, 6> colourFill{};   // 1..5
    engine::Sprite* creamFill = nullptr;
    std::array<engine::Sprite*, 6> patternFill{}; // 1..5

private:
    engine::RenderTexture* addCanvas(engine::Node& layer, int width, int height, engine::Vec2 at, int z);
    engine::Sprite* addFill(engine::Node& layer, const std::string& file, float scale);
    std::optional<engine::StampMask> stampMask_; // measured at the first stroke
};

} // namespace plum
