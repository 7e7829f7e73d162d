/*
 * Flies a picked topper from its tray item to the cake with two sprites: a flyer that moves, and a
 * fixed one that appears where it lands. The two run separate actions of equal length, and the
 * picture shown at the landing comes from `lastTopper`, so noteTap has to hear the tap before
 * then.
 */
#include "decoration/CakeTopper.h"

#include <fmt/printf.h>

#include "decoration/Phase5_cakeDecoration.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "phase/ParticleSetup.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

void CakeTopper::build()
{
    auto shown = Sprite::create("P5_Tool_5_use_1.png");
    shown->setScale(designScaleX(), designScaleY());
    shown->setPosition(388, 376);
    shown->setVisible(false);
    cake_.addChild(shown, 5);
    topper = shown.get();
    auto flyer = Sprite::create("P5_Tool_5_use_1.png");
    flyer->setScale(0);
    flyer->setPosition(parkedPosition);
    cake_.addChild(flyer, 5);
    topperFlyer = flyer.get();
}

void CakeTopper::noteTap(int tag)
{
    if (tag >= 241 && tag <= 245)
        lastTopper = tag;
}

void CakeTopper::flyTopper(int number)
{
    MenuItem* item = cake_.tray.item(5, number);
    Size size = item->getContentSize();
    topperFlyer->setPosition(cake_.convertToNodeSpace(item->convertToWorldSpace({size.width / 2, size.height / 2})));
    cake_.topperAdded = 1;
    topperFlyer->setTexture(fmt::sprintf("P5_Tool_%d_use_%d.png", 5, number));
    // Grows from scale 0 on the way and drops back to 0 at the end, hidden for the next flight.
    topperFlyer->runAction(
        sequence({spawn({moveTo(0.5f, topper->getPosition()), scaleTo(0.5f, designScale())}), scaleTo(0, 0)}));
    topper->runAction(sequence({delayTime(0.5f), show(), callFunc([this] { changetool(); })}));
}

void CakeTopper::changetool()
{
    // Tag 243 gives picture 3.
    topper->setTexture(fmt::sprintf("P5_Tool_%d_use_%d.png", 5, lastTopper - 240));
    Audio::instance().playEffect("icing sparkle.mp3");
    Particle->ShowParticle(false, topper->getPosition(), 0);
}

} // namespace plum
