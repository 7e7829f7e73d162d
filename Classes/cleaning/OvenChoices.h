#pragma once
// The two choices of level 6: a model picked from its panel flies onto the oven and takes its
// place, a pattern flies on and is laid over it; each pick has its praise and its sparkle.

namespace plum {

class phase7;

class OvenChoices {
public:
    explicit OvenChoices(phase7& scene) : s(scene) {}

    // The right-hand panel with its two columns of buttons, models and patterns, and the
    // pictures that fly from them.
    void build();

    // Model n (1..5) tapped: shown on the oven, or taken off when it is the one shown.
    void pickModel(int n);
    // Pattern n (1..5) tapped: laid over the oven.
    void pickPattern(int n);

    // Timers of the level.
    void change_action(float dt);
    void change_action1(float dt);
    void Oven_enable(float dt);
    void Appreciation_vocal(float dt);
    void sound_enable(float dt);

    int currentModel = 0, pendingChoice = 0, choiceLock = 0, praiseLock = 0, lastPraiseLine = 0;
    bool modelShown = false;

private:
    void once(void (OvenChoices::*timer)(float), float delay);
    void praiseMoment(float delay);
    void markDone(int task);

    phase7& s;
};

} // namespace plum
