#pragma once
// The spray of level 6: it fires left, and four dirt spots on the oven fade under its hit
// area, by 5 a move, until each is gone.

namespace plum {

class phase7;

class OvenSpray {
public:
    explicit OvenSpray(phase7& scene) : s(scene) {}

    // Taken up at the touch: puffing in 0.1 s, in hand, markers on the spots left.
    void take();
    // One move of the spray in hand.
    void move();
    // Let go before the spots are gone: silenced, home with a wiggle.
    void release();

    int sprayCleared = 0;

private:
    phase7& s;
};

} // namespace plum
