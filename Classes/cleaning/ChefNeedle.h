#pragma once
// The rules of the needle in level 1: brought to one of the two broken buttons it opens the
// sewing pop-up, and a button sewn there is swapped for a whole one on Tobi's coat.

#include "engine/core/Math.h"

namespace plum {

class Phase1_chefCleaning;

class ChefNeedle {
public:
    explicit ChefNeedle(Phase1_chefCleaning& scene) : s(scene) {}

    // The needle taken up at `at`: the icon itself follows the finger, above the scene.
    void take(engine::Vec2 at);
    // One move of the needle in hand.
    void move();
    // The pop-up has sewn the button the needle was brought to.
    void buttonFinished();
    // The needle let go: back to its icon, shown again when it is there.
    void release();

    int buttonsSewn = 0;
    int currentButton = 1; // 1 or 2: the button the pop-up sews

private:
    Phase1_chefCleaning& s;
};

} // namespace plum
