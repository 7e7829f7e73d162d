#pragma once
// Painting the cake: the brush and the cream bag, the canvases that keep the paint, the probe
// on the tool's tip and the check markers that measure coverage (94 on the cake, 21 on the
// cream band). A stroke stamps discs along the finger's path into a stroke canvas and then
// draws a fill picture over it with a destination-alpha blend, so the fill shows only where
// stamps lie and only inside its own outline; every move the stroke canvas goes into the
// canvas that keeps all paint. A marker the tip meets counts once until the next re-arm;
// once a tool's whole set has been met, the tool is put away, particles burst, a praise line
// follows and a completion flag advances.
#include <array>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace plum {

class Phase5_cakeDecoration;

class CakePainting {
public:
    static constexpr int kCakeMarkers = 94, kCreamMarkers = 21;

    explicit CakePainting(Phase5_cakeDecoration& cake) : cake_(cake) {}

    // Tools, probe and markers, children of the cake layer.
    void build();
    // Every marker armed again and both counters back to 0.
    void rearm();
    // Both tools off screen, their actions stopped, the hint hidden.
    void parkTools();
    // A touch begin: records the stroke's start and picks a tool; true when a tool's box holds it.
    bool pickTool(engine::Vec2 point);
    // A move with a tool held; true when a tool is held.
    bool stroke(engine::Vec2 point);
    // Every touch end.
    void release();
    // The item picks of the brush, cream-colour and pattern rows.
    void pickBrush(int number);
    void pickCreamColour(int colour);
    void pickPattern(int pattern);

    void completeCakeColor(float dt);
    void completecreamecolor(float dt);
    void ColorSFX();
    void ResetSFX(float dt);

    engine::RenderTexture* paintCanvas = nullptr;  // every stroke of both tools, never cleared
    engine::RenderTexture* colourStroke = nullptr; // the stamps of the current brush colour
    engine::RenderTexture* creamCanvas = nullptr;  // cream strokes moved in at cream picks
    engine::RenderTexture* creamStroke = nullptr;  // the stamps of the current cream
    std::array<engine::Sprite*, 6> colourFill{};   // 1..5
    engine::Sprite* creamFill = nullptr;
    std::array<engine::Sprite*, 6> patternFill{}; // 1..5
    engine::Sprite* brushTool = nullptr;
    engine::Sprite* creamTool = nullptr;
    engine::Sprite* tipProbe = nullptr;
    std::array<engine::Sprite*, 100> cakeCheckMarker{};  // 1..94
    std::array<engine::Sprite*, 100> creamCheckMarker{}; // 1..21
    int heldTool = 0;                                    // 0 none, 1 brush, 2 cream bag
    int toolOut = 0;
    int cakeHits = 0, creamHits = 0;
    unsigned strokeSoundId = 0;
    int strokeSoundLock = 0;
    engine::Vec2 prevStrokePoint, strokePoint;

    // The fill drawn through the current stroke, by the tool held and the item picked.
    engine::Sprite* strokeFill() const;
    // Draws the pattern fill of the picked item into the open canvas.
    void DrawRenderTexture_cream();

private:
    void buildCanvases();
    engine::RenderTexture* addCanvas(int width, int height, engine::Vec2 at, int z);
    engine::Sprite* addFill(const std::string& file, float scale);
    // Stamps from prevStrokePoint to strokePoint into `stroke`, then its fill once, then
    // the stroke into paintCanvas.
    void paint(engine::RenderTexture& stroke, engine::Sprite& fill, engine::Vec2 stampOffset);
    // The stroke's content into `keeper`; the stroke is hidden and emptied.
    void bake(engine::RenderTexture& stroke, engine::RenderTexture& keeper);
    engine::Sprite* addMarker(engine::Vec2 at, float scale);
    void flyIn(engine::Sprite* tool, engine::Vec2 rest, bool eased);
    void breathe(engine::Sprite* tool, float low);
    void soundTest(engine::Sprite* tool);
    void markerTest(bool cream);
    void finish(engine::Sprite* tool, engine::Vec2 parked);
    void hideFrame();
    Phase5_cakeDecoration& cake_;
};

} // namespace plum
