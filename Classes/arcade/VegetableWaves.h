#pragma once
// Level 4's waves: the tossed vegetables and bombs, the slice test of each, and what a cut, a
// sliced bomb and a vegetable that falls back whole do. It works on its scene's hearts and board.
#include "engine/core/Math.h"
#include "engine/scene/Sprite.h"

namespace plum {

class Phase4_fruitCuttiing;

class VegetableWaves {
public:
    explicit VegetableWaves(Phase4_fruitCuttiing& scene) : scene(scene) {}

    // One to five items tossed up from below, the count growing with the items already sent.
    void spawnWave();
    // One flying item's test, every frame of its flight.
    void check(engine::Sprite* item);
    // Juice at `at`, and the two halves of a `kind` hop apart and fall away.
    void cutEffect(engine::Vec2 at, int kind, float rotation);

private:
    void toss(int kind, unsigned lowestJump, unsigned jumpRange, bool sliceable);
    void cutBomb(engine::Sprite* bomb);
    void cutVegetable(engine::Sprite* vegetable);
    void loseHeart(engine::Sprite* vegetable);

    Phase4_fruitCuttiing& scene;
};

} // namespace plum
