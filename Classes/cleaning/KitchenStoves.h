#pragma once
// The new stove of level 3: a thumbnail picked from the panel grows into place over the
// broken one, and the first pick lights the burners with their gas loop.

namespace plum {

class phase3;

class KitchenStoves {
public:
    explicit KitchenStoves(phase3& scene) : s(scene) {}

    // Thumbnail k (1..5) was tapped: the stove grows in, a praise line follows.
    void pickStove(int k);
    // The gas loop ends with the kitchen, or when all effects were stopped (`stopped`).
    void stopGas(bool stopped);
    // A thumbnail may be tapped: none while a stove is growing.
    bool thumbsReady() const { return thumbsActive != 0; }
    // No praise line is waiting to be said.
    bool quiet() const { return praiseLock == 0; }

    // Timers of the level.
    void is_touch_active(float dt);
    void Stuv_Vocal(float dt);
    void Stuv_sound_enable(float dt);

    int praiseLock = 0, stoveLit = 0, thumbsActive = 1, chosenStove = 0, lastStoveLine = 0;
    unsigned gasSoundId = 0;

private:
    void once(void (KitchenStoves::*timer)(float), float delay);

    phase3& s;
};

} // namespace plum
