#include "cleaning/OvenFire.h"

#include "cleaning/ToolKit.h"
#include "cleaning/phase7.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace plum {

using namespace engine;

namespace {
TimerKey shrinkKey() { return TimerKey::of(&OvenFire::fire_particle_remove); }
} // namespace

// A new hiss is never started over an old one, whose id would then be lost with its sound.
void OvenFire::startHiss()
{
    stopHiss();
    extinguisherSoundId = s.toolSoundId = Audio::instance().playEffect("Fire Extinguisher spray.mp3", true);
}

void OvenFire::take()
{
    startHiss();
    if (!s.taskDone[5])
        ToolKit::placeMarker(s.hintMarkers[6], s.fireParticle->getPosition());
    s.icons[5]->setVisible(false);
    s.extinguisherInHand->setVisible(true);
    s.extinguisherInHand->setPosition(s.touchLocation);
}

void OvenFire::stopHiss(bool stopped)
{
    if (extinguisherSoundId && !stopped)
        Audio::instance().stopEffect(extinguisherSoundId);
    extinguisherSoundId = 0;
}

void OvenFire::move()
{
    s.extinguisherInHand->setLocalZOrder(25);
    s.hitArea->setScale(18, 1);
    s.extinguisherInHand->setPosition(s.touchLocation + Vec2{0, 100});
    s.hitArea->setPosition(s.touchLocation + Vec2{-120, 138});
    Vec2 fire = s.fireParticle->getPosition();
    if (!s.hitArea->getBoundingBox().intersects(Rect(fire.x - 10, fire.y, 20, 20)) || s.taskDone[5])
        return;
    s.unschedule(shrinkKey());
    fire_particle_remove(0);
    // Also when that step put the fire out: the timer then shrinks the dead fire on, with
    // its log line, until the scale reaches 0 or the extinguisher is taken up and let go.
    s.schedule(
        shrinkKey(), [this](float dt) { fire_particle_remove(dt); }, 0.2f, 1000, 0.8f);
    ToolKit::park(s.hintMarkers[6]);
}

// The scale is a float and the step a double: from 0.7 the fire goes out on the 82nd call.
void OvenFire::fire_particle_remove(float)
{
    ++fireSteps;
    float scale = s.fireParticle->getScale();
    if (!(scale > 0))
        return;
    if (scale < 0.3 && !s.taskDone[5])
        return fireOut();
    s.fireParticle->setScale(static_cast<float>(scale - 0.005));
    log("%f", s.fireParticle->getScale());
}

void OvenFire::fireOut()
{
    s.unschedule(shrinkKey());
    s.fireParticle->stopSystem();
    s.selectedTool = 0;
    s.hintMarkers[6]->setScale(0);
    ToolKit::hideBanner(s.hintBanners[3]);
    s.taskDone[5] = true;
    s.particleLayers[0]->ShowParticle(false, s.board.noticeThumb->getPosition(), 0.2f);
    Audio::instance().stopAllEffects();
    stopHiss(true); // stopped with the rest
    s.scheduleOnce(&phase7::tool_vocal, 0.1f);
    s.spotBurst->setPosition(s.fireParticle->getPosition());
    s.spotBurst->resetSystem();
    Audio::instance().playEffect("particle 1.mp3");
    ToolKit::homeAndWiggle(s.extinguisherInHand, s.icons[5]);
}

void OvenFire::release()
{
    s.unschedule(shrinkKey());
    stopHiss();
    ToolKit::hideBanner(s.hintBanners[3]);
    ToolKit::park(s.hintMarkers[6]);
    s.extinguisherInHand->setLocalZOrder(0);
    ToolKit::homeAndWiggle(s.extinguisherInHand, s.icons[5]);
}

} // namespace plum
