/*
 * Repeats a wait, squeeze and puff on a spray sprite, with a particle mist as its child.
 * restartMist acts on the latest mist and does nothing before the first start.
 */
#include "cleaning/SprayLoop.h"

#include "engine/actions/Actions.h"

namespace plum {

using namespace engine;

void SprayLoop::start(Sprite* spray, const SpraySetup& setup, std::function<void()> puff)
{
    spray->stopAllActions();
    auto mist = ParticleSystem::create(setup.particle);
    mist->setPosition(setup.nozzle);
    mist->setScale(1.0f, 1.0f); // a new mist puffs at once, before its first squeeze
    spray->addChild(mist, 20);
    mist_ = mist.get();
    ActionList cycle{delayTime(0.3f), animate({setup.frames[0], setup.frames[1]}, 0.2f), callFunc(std::move(puff))};
    // A pause of 0 adds no step and the cycle lasts 0.7 s; a pause of 0.3 makes it 1.0 s.
    if (setup.pause > 0)
        cycle.push_back(delayTime(setup.pause));
    spray->runAction(repeatForever(sequence(std::move(cycle))));
}

void SprayLoop::restartMist()
{
    if (mist_)
        mist_->resetSystem();
}

} // namespace plum
