#pragma once
// A reward burst after a delay: the big phase-complete burst in the middle of the scene, or
// the small tool-completion burst at a point. The kind and the point are read when the burst
// fires, so overlapping calls all burst with the latest call's values.
#include "engine/scene/Layer.h"

namespace plum {

class ParticleSetup : public engine::Layer {
public:
    static engine::Handle<ParticleSetup> create();
    bool init() override;
    void ShowParticle(bool phaseCompleteBurst, engine::Vec2 position, float delay);
    void ResetTimer();

    int phaseComplete = 0;
    engine::Vec2 pendingPosition;
};

// The cake phase's particle layer, valid only while it runs.
extern ParticleSetup* Particle;

} // namespace plum
