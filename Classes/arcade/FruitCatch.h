#pragma once
// Level 2's catching: the falling items, the test of each against the basket's mouth, and what
// a bomb or a fruit in the basket does. It works on its scene's chef, basket and board.
#include "engine/scene/Sprite.h"
#include "phase/GxSkeletonSprite.h"

namespace plum {

class Phase2_fruitsColllection;

class FruitCatch {
public:
    explicit FruitCatch(Phase2_fruitsColllection& scene) : scene(scene) {}

    // The basket's three layers on the chef, its count 0 and free to drag.
    void addBasket();
    // One item above the screen, falling straight down; a bomb one time in three.
    void spawn();
    // One falling item's test, every 0.05 s of its life.
    void check(engine::Sprite* item);

private:
    GxSkeletonSprite* addBasketPart(const char* file, float offsetY);
    void catchBomb(engine::Sprite* bomb);
    void catchFruit(engine::Sprite* fruit);
    void dropIntoBasket(engine::Sprite* item, float scale);

    Phase2_fruitsColllection& scene;
};

} // namespace plum
