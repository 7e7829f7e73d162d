/*
 * Fades the four dirt spots while the spray is dragged over them and finishes the task when the
 * last is gone. The scene sets touchLocation before calling in. Finishing and letting go both
 * silence the spray and send it home, but only finishing marks the task done and clears the
 * selected tool.
 */
#include "cleaning/OvenSpray.h"

#include "cleaning/ToolKit.h"
#include "cleaning/phase7.h"
#include "engine/audio/Audio.h"

namespace plum {

using namespace engine;

namespace {
void play(const char* file) { Audio::instance().playEffect(file); }
} // namespace

void OvenSpray::take()
{
    s.spraySilenced = 0;
    s.scheduleOnce(&phase7::Spray_animation_move, 0.1f);
    s.icons[1]->setVisible(false);
    s.sprayInHand->setVisible(true);
    s.sprayInHand->setPosition(s.touchLocation);
    for (int k = 0; k < 4; ++k)
        ToolKit::placeMarker(s.hintMarkers[k + 1], s.dirtSpots[k]->getPosition());
}

void OvenSpray::move()
{
    s.sprayInHand->setLocalZOrder(10);
    s.sprayInHand->setPosition(s.touchLocation + Vec2{0, 100});
    s.hitArea->setPosition(s.touchLocation + Vec2{-80, 148});
    for (int k = 0; k < 4; ++k) {
        Sprite* spot = s.dirtSpots[k];
        if (!s.hitArea->getBoundingBox().intersects(spot->getBoundingBox()))
            continue;
        ToolKit::park(s.hintMarkers[k + 1]);
        // From 255, steps of 5 reach exactly 0 on the 51st hit. The spot is then set to 1, which
        // neither fades further nor equals 0, so it is counted once. The starting opacity must be
        // a multiple of 5.
        if (spot->getOpacity() > 1)
            spot->setOpacity(spot->getOpacity() - 5);
        if (spot->getOpacity() != 0)
            continue;
        ToolKit::retireMarker(s.hintMarkers[k + 1]);
        s.spotBurst->setPosition(spot->getPosition());
        s.spotBurst->resetSystem();
        play("particle 1.mp3");
        spot->setOpacity(1);
        if (ToolKit::clearOne(sprayCleared, 4)) {
            s.spraySilenced = 1;
            // The 0.1 s delay puts the spoken line after stopAllEffects() below, which would
            // otherwise cut it off.
            s.scheduleOnce(&phase7::tool_vocal, 0.1f);
            s.sprayDoneBurst->resetSystem();
            Audio::instance().stopAllEffects();
            s.particleLayers[0]->ShowParticle(false, s.board.noticeThumb->getPosition(), 0.2f);
            s.taskDone[1] = true;
            ToolKit::hideBanner(s.hintBanners[1]);
            s.selectedTool = 0;
            ToolKit::homeAndWiggle(s.sprayInHand, s.icons[1]);
            return;
        }
    }
}

void OvenSpray::release()
{
    Audio::instance().stopEffect(s.toolSoundId);
    ToolKit::hideBanner(s.hintBanners[1]);
    for (int k = 1; k <= 4; ++k)
        ToolKit::park(s.hintMarkers[k]);
    s.spraySilenced = 1;
    // A spray let go within 0.1 s of being taken still has its first puff pending.
    s.unschedule(&phase7::Spray_animation_move);
    s.sprayInHand->setLocalZOrder(0);
    ToolKit::homeAndWiggle(s.sprayInHand, s.icons[1]);
}

} // namespace plum
