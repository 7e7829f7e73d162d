#pragma once
// Painting the cake with the brush and the cream bag: the tools fly in at an item pick,
// breathe at rest, follow the finger and paint under their tip (PaintCanvases), and the
// probe on the tip meets the check markers (PaintMarkers). Once a tool's whole set has been
// met, the tool is put away, particles burst, a praise line follows and a completion flag
// advances.
#include "decoration/PaintCanvases.h"
#include "decoration/PaintMarkers.h"
#include "decoration/StrokeSound.h"

namespace plum {

class Phase5_cakeDecoration;

class CakePainting {
public:
    explicit CakePainting(Phase5_cakeDecoration& cake);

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

    engine::Sprite* brushTool = nullptr;
    engine::Sprite* creamTool = nullptr;
    engine::Sprite* tipProbe = nullptr;
    int heldTool = 0; // 0 none, 1 brush, 2 cream bag
    int toolOut = 0;
    engine::Vec2 prevStrokePoint, strokePoint;
    PaintCanvases canvases;
    PaintMarkers markers;
    StrokeSound sound;

    // The fill drawn through the current stroke, by the tool held and the item picked.
    engine::Sprite* strokeFill() const;

private:
    void flyIn(engine::Sprite* tool, engine::Vec2 rest, bool eased);
    void breathe(engine::Sprite* tool, float low);
    void markerTest(bool cream);
    void finish(engine::Sprite* tool, engine::Vec2 parked);
    void hideFrame();
    Phase5_cakeDecoration& cake_;
};

} // namespace plum
