#pragma once
// The rules of the two tools that wipe Tobi's face in level 1: the napkin takes the two
// spots off his cheeks and the spray the two stains off his coat, a little each move.

#include "engine/core/Math.h"

namespace plum {

class Phase1_chefCleaning;

class ChefWipes {
public:
    explicit ChefWipes(Phase1_chefCleaning& scene) : s(scene) {}

    // The napkin or the spray taken up at `at`: in hand over the finger, markers on its targets.
    void takeNapkin(engine::Vec2 at);
    void takeSpray(engine::Vec2 at);
    // One move of the napkin in hand: each spot under its cloth fades by 2.
    void napkinMove();
    // One move of the spray in hand: each stain in its mist fades by 5.
    void sprayMove();
    // The napkin or the spray let go before the task is done.
    void releaseNapkin();
    void releaseSpray();

    int napkinCleared = 0, sprayCleared = 0;

private:
    Phase1_chefCleaning& s;
};

} // namespace plum
