#pragma once
// The fire in the oven of level 6: the extinguisher's jet on it shrinks it step by step
// until it goes out, and its hiss is a loop that must not outlive the tool or the scene.

namespace plum {

class phase7;

class OvenFire {
public:
    explicit OvenFire(phase7& scene) : s(scene) {}

    // The extinguisher taken up at the touch: in hand, hissing, a marker on the fire.
    void take();
    // One move of the extinguisher in hand: its jet on the fire starts the shrinking.
    void move();
    // The extinguisher let go before the fire is out.
    void release();
    // The hiss stopped, its id forgotten; `stopped` when all effects were stopped already.
    void stopHiss(bool stopped = false);

    // One step of the shrinking, every 0.2 s after the first 0.8 s under the jet.
    void fire_particle_remove(float dt);

    unsigned extinguisherSoundId = 0;
    int fireSteps = 0; // calls of the shrinking step, for the record

private:
    void startHiss();
    void fireOut();

    phase7& s;
};

} // namespace plum
