#pragma once
// The rules of the spoon in level 1: it scoops one of the three creams off Tobi's coat,
// calls the dish in and drops the cream there; the dish then slides away for the next.
#include "engine/core/Math.h"

namespace plum {

class Phase1_chefCleaning;

class ChefSpoon {
public:
    explicit ChefSpoon(Phase1_chefCleaning& scene) : s(scene) {}

    // Where the dish waits for a cream and where it rests off screen.
    static constexpr engine::Vec2 kDishIn{645, 223}, kDishOut{1000, 223};

    // The spoon taken up at `at`, empty, with markers on the creams.
    void take(engine::Vec2 at);
    // One move of the spoon in hand.
    void move();
    // The spoon let go: a cream still on it goes back on the coat, the dish leaves at once.
    void release();

    int creamsDumped = 0;

private:
    Phase1_chefCleaning& s;
};

} // namespace plum
