/*
 * Plays a sound and a particle burst some time after being asked. ShowParticle stores the request
 * in the layer's fields and queues ResetTimer, which reads them when the delay is over.
 */
#include "phase/ParticleSetup.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

ParticleSetup* Particle = nullptr;

Handle<ParticleSetup> ParticleSetup::create()
{
    auto layer = make<ParticleSetup>();
    return layer->init() ? layer : nullptr;
}

bool ParticleSetup::init()
{
    if (!Layer::init())
        return false;
    setTouchEnabled(true);
    return true;
}

void ParticleSetup::ShowParticle(bool phaseCompleteBurst, Vec2 position, float delay)
{
    phaseComplete = phaseCompleteBurst ? 1 : 0;
    pendingPosition = position;
    // The action runs on this layer, so the callback cannot outlive the captured pointer.
    runAction(sequence({delayTime(delay), callFunc([this] { ResetTimer(); })}));
}

void ParticleSetup::ResetTimer()
{
    bool big = phaseComplete != 0;
    sfx = static_cast<int>(Audio::instance().playEffect(big ? "particle 2.mp3" : "particle 1.mp3"));
    auto burst = ParticleSystem::create(big ? "PhaseCompleteParticle.plist" : "Tool_Completion_Particle.plist");
    burst->setScale(designScaleX(), designScaleY());
    // The big burst ignores pendingPosition; the caller's point matters for the small one alone.
    burst->setPosition(big ? Vec2{384, 512} : pendingPosition);
    addChild(burst, 10000);
    burst->resetSystem();
}

} // namespace plum
