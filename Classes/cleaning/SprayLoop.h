#pragma once
// The puffing of a spray in hand: every cycle it waits 0.3 s, squeezes its trigger (two
// frames of 0.2 s), puffs and, in some phases, rests. Starting it again ends the earlier loop;
// a new mist, puffing at once, is made each start and the old ones stay on the spray, no
// longer restarted.
#include <array>
#include <functional>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace plum {

struct SpraySetup {
    const char* particle;
    engine::Vec2 nozzle; // in the spray's own space
    std::array<const char*, 2> frames;
    float pause; // after the puff, seconds
};

class SprayLoop {
public:
    // `puff` is the scene's spray_action.
    void start(engine::Sprite* spray, const SpraySetup& setup, std::function<void()> puff);
    // Restarts the current mist.
    void restartMist();
    engine::ParticleSystem* mist() const { return mist_; }

private:
    engine::ParticleSystem* mist_ = nullptr;
};

} // namespace plum
