/*
 * Plays the ending's sound, whose id stays in the global `sfx`, and starts the burst and the
 * arrow's endless pulse.
 */
#include "decoration/CompletionBurst.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

void playCompletion(Node& layer, Node& nextArrow)
{
    sfx = static_cast<int>(Audio::instance().playEffect("particle 2.mp3"));
    auto burst = ParticleSystem::create("PhaseCompleteParticle.plist");
    burst->setScale(designScaleX(), designScaleY());
    // I5_Height is in design units, so it is added before scaling.
    burst->setPosition(384 * designScaleX(), (512 + I5_Height) * designScaleY());
    layer.addChild(burst, 10000);
    nextArrow.runAction(repeatForever(sequence({scaleTo(0.5f, designScale()), scaleTo(0.5f, 0.9f * designScale())})));
}

} // namespace plum
