/*
 * Fades spots by lowering their opacity on each drag move, and uses the opacity itself as the
 * record of what is done. The take methods place the tool and its markers, the move methods test
 * each spot against a hit area, fade it and count it when it reaches its end value, and the
 * release methods park the markers and send the tool back. Faces and lines go through the scene's
 * voice object, whose locks keep the constant stream of moves from restarting them.
 */
#include "cleaning/ChefWipes.h"

#include "cleaning/Phase1_chefCleaning.h"
#include "cleaning/ToolKit.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
void play(const char* file) { Audio::instance().playEffect(file); }
} // namespace

void ChefWipes::napkinMove()
{
    bool finished = false;
    for (int i = 0; i < 2; ++i) {
        if (s.napkinInHand->getBoundingBox().intersects(s.napkinMarkers[i]->getBoundingBox()))
            ToolKit::park(s.napkinMarkers[i]);
        GxSkeletonSprite* spot = s.napkinSpots[i];
        Vec2 contact = s.fromChef(s.chefSkeleton, spot->getPosition() - Vec2{0, 2.0f * I5_Height});
        if (!s.napkinHitArea->getBoundingBox().contains(contact)) {
            // Both spots set the same release timer, so the later call in a pass decides. With the
            // first spot under the cloth and the second off it, 2.0 s stands; the other way round,
            // 0.1 s.
            s.voice.releaseExpressionIn(2.0f);
            continue;
        }
        s.voice.stopIdle();
        if (s.voice.takeExpression()) {
            s.chefSkeleton->setAnimation(1, "Close_mouth_Step_1", false);
            s.chefSkeleton->addAnimation(2, "Close_mouth_Step_2", true, 0);
        }
        s.voice.releaseExpressionIn(0.1f);
        if (spot->getOpacity() > 1) {
            s.voice.towel();
            spot->setOpacity(spot->getOpacity() - 2);
        }
        // Steps of 2 reach exactly 1 only from an odd start: 255 gets there after 127 moves. The
        // opacity is then set to 0, which fails both this test and the one above, so the spot is
        // counted once.
        if (spot->getOpacity() == 1) {
            if (ToolKit::clearOne(napkinCleared, 2))
                finished = true;
            log("%d", napkinCleared);
            s.voice.releaseExpression();
            play("particle 1.mp3");
            s.voice.idleEvery(2.0f);
            s.spotBurst->setPosition(s.fromChef(s.chefSkeleton, spot->getPosition()));
            s.spotBurst->resetSystem();
            ToolKit::retireMarker(s.napkinMarkers[i]);
            spot->setScale(0);
            spot->setOpacity(0);
        }
    }
    if (finished)
        s.taskFinished(1, s.napkinInHand, 0);
}

void ChefWipes::sprayMove()
{
    bool finished = false;
    for (int i = 0; i < 2; ++i) {
        Sprite* spot = s.spraySpots[i];
        if (!s.hitArea->getBoundingBox().contains(spot->getPosition())) {
            s.voice.releaseExpressionIn(2.0f);
            continue;
        }
        ToolKit::park(s.sprayMarkers[i]);
        s.voice.stopIdle();
        s.voice.stopLipsink();
        if (s.voice.takeExpression()) {
            s.voice.releaseExpressionIn(1.0f);
            s.voice.queueFace(1, "idle_Angry_Step_1");
            s.voice.queueFace(2, "idle_Angry_Step_2");
            s.voice.sprayLine();
        }
        if (spot->getOpacity() > 1)
            spot->setOpacity(spot->getOpacity() - 5);
        // Steps of 5 meet 0 only from a multiple of 5: 255 takes 51 moves. The end value differs
        // from the napkin's, so the two tests are not interchangeable.
        if (spot->getOpacity() == 0) {
            s.sprayMarkers[i]->stopAllActions();
            s.spotBurst->setPosition(spot->getPosition());
            s.spotBurst->resetSystem();
            play("particle 1.mp3");
            s.sprayMarkers[i]->setScale(0);
            if (ToolKit::clearOne(sprayCleared, 2))
                finished = true;
            log("%d", sprayCleared);
            // An opacity of 1 is neither above 1 nor equal to 0, so later passes over this stain
            // do not fade or count it again.
            spot->setOpacity(1);
        }
    }
    if (finished) {
        s.voice.idleIn(2.0f);
        // Unscheduling only drops a start that is still waiting; the flag mutes puffs called by a
        // loop already running. The effects are stopped before taskFinished, so nothing it plays
        // is cut off.
        s.unschedule(&Phase1_chefCleaning::Spray_animation_move);
        s.spraySilenced = 1;
        Audio::instance().stopAllEffects();
        s.taskFinished(3, s.sprayInHand, 0);
    }
}

void ChefWipes::releaseNapkin()
{
    for (auto* marker : s.napkinMarkers)
        ToolKit::park(marker);
    ToolKit::returnToIcon(s.napkinInHand, s.icons[1]);
}

void ChefWipes::releaseSpray()
{
    Audio::instance().stopEffect(s.voice.toolSoundId);
    s.unschedule(&Phase1_chefCleaning::Spray_animation_move);
    s.spraySilenced = 1;
    for (auto* marker : s.sprayMarkers)
        ToolKit::park(marker);
    ToolKit::returnToIcon(s.sprayInHand, s.icons[3]);
}

void ChefWipes::takeNapkin(Vec2 at)
{
    constexpr Vec2 kMarkerAt[2] = {{324, 568}, {450, 568}}; // the two cheeks
    s.napkinInHand->setPosition(at + Vec2{0, 100});
    for (int i = 0; i < 2; ++i)
        ToolKit::placeMarker(s.napkinMarkers[i], kMarkerAt[i]);
}

void ChefWipes::takeSpray(Vec2 at)
{
    s.sprayInHand->setPosition(at + Vec2{0, 100});
    for (int i = 0; i < 2; ++i)
        ToolKit::placeMarker(s.sprayMarkers[i], s.spraySpots[i]->getPosition());
    // Cleared before the loop is scheduled, because the last release or finish left it at 1 and
    // the puffs would stay mute.
    s.spraySilenced = 0;
    s.scheduleOnce(&Phase1_chefCleaning::Spray_animation_move, 0.1f);
}

} // namespace plum
