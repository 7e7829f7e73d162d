/*
 * Runs three drag tools that wear spots away a little on each move, with opacity as the progress
 * counter. take shows the chosen tool and its markers, the matching move method positions it,
 * fades what it touches and reports the task once the last spot is counted, and release puts
 * everything back. The spray and the floor cleaner share one hit area and scale it differently, so
 * each has to set the size it needs. The napkin and the floor cleaner also share the sound lock.
 */
#include "cleaning/KitchenWipes.h"

#include "cleaning/ToolKit.h"
#include "cleaning/phase3.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace plum {

using namespace engine;

namespace {
void play(const char* file) { Audio::instance().playEffect(file); }
} // namespace

// At most one rub sound each 0.8 s, however many moves the finger makes.
void KitchenWipes::rubSound(const char* file)
{
    if (toolSoundLock)
        return;
    // Set before the timer is started; floorMove reads the same lock to pace its dust, so changing
    // the 0.8 s changes both.
    toolSoundLock = 1;
    toolSoundId = Audio::instance().playEffect(file);
    s.scheduleOnce(
        TimerKey::of(&KitchenWipes::SoundTowel), [this](float dt) { SoundTowel(dt); }, 0.8f);
}

void KitchenWipes::SoundTowel(float) { toolSoundLock = 0; }

// The spray's tap is played here, once: the pick plays the tap of the other tools.
void KitchenWipes::take(int tool)
{
    if (tool == 1) {
        for (int k = 0; k < 4; ++k)
            ToolKit::placeMarker(s.napkinMarkers[k], s.napkinSpots[k]->getPosition());
        s.icons[1]->setVisible(false);
        s.napkinInHand->setVisible(true);
        // Placed right at the finger here; the first napkinMove lifts it 100 above.
        s.napkinInHand->setPosition(s.touchLocation);
    } else if (tool == 2) {
        play("tap button.mp3");
        s.spraySilenced = 0;
        s.scheduleOnce(&phase3::Spray_animation_move, 0.1f);
        for (int k = 0; k < 3; ++k)
            ToolKit::placeMarker(s.sprayMarkers[k], s.spraySpots[k]->getPosition());
        s.icons[2]->setVisible(false);
        s.sprayInHand->setVisible(true);
        s.sprayInHand->setPosition(s.touchLocation);
    } else {
        for (int k = 0; k < 4; ++k)
            ToolKit::placeMarker(s.floorMarkers[k], s.floorStains[k]->getPosition());
        s.icons[3]->setVisible(false);
        s.floorCleanerInHand->setVisible(true);
        s.floorCleanerInHand->setPosition(s.touchLocation);
    }
}

void KitchenWipes::napkinMove()
{
    s.napkinInHand->setLocalZOrder(10);
    s.napkinInHand->setPosition(s.touchLocation + Vec2{0, 100});
    s.napkinHitArea->setPosition(s.touchLocation + Vec2{0, 100});
    bool justCleared = false;
    for (int k = 0; k < 4; ++k) {
        Sprite* spot = s.napkinSpots[k];
        // A spot cleared in this pass shields the next one from being rubbed in the same move: if
        // spot 0 goes, spot 1 is skipped, while spot 2 is tested as usual because the flag is
        // reset below.
        if (!justCleared && s.napkinHitArea->getBoundingBox().intersects(spot->getBoundingBox())) {
            ToolKit::park(s.napkinMarkers[k]);
            if (spot->getOpacity() > 1) {
                spot->setOpacity(spot->getOpacity() - 2);
                rubSound("towel.mp3");
            }
        }
        justCleared = false;
        // Rubbing takes 2 at a time, so the start has to be odd to land on 1; from 255 that is 127
        // moves. Setting 0 afterwards keeps the spot from being counted again.
        if (spot->getOpacity() == 1) {
            bool last = ToolKit::clearOne(napkinCleared, 4);
            // Cuts the rub sound short, and has to come before the burst sound or it would silence
            // that too.
            Audio::instance().stopAllEffects();
            s.spotBurst->setPosition(spot->getPosition());
            s.spotBurst->resetSystem();
            play("particle 1.mp3");
            ToolKit::retireMarker(s.napkinMarkers[k]);
            spot->setOpacity(0);
            justCleared = true;
            if (last)
                return s.taskFinished(1, s.napkinInHand);
        }
    }
}

void KitchenWipes::sprayMove()
{
    s.sprayInHand->setLocalZOrder(10);
    // Undoes the height the floor cleaner leaves on the shared hit area. The width is not touched:
    // after a floor release it is still 10.
    s.hitArea->setScaleY(1);
    s.sprayInHand->setPosition(s.touchLocation + Vec2{0, 100});
    s.hitArea->setPosition(s.touchLocation + Vec2{60, 170});
    for (int k = 0; k < 3; ++k) {
        Sprite* spot = s.spraySpots[k];
        if (!s.hitArea->getBoundingBox().intersects(spot->getBoundingBox()))
            continue;
        ToolKit::park(s.sprayMarkers[k]);
        if (spot->getOpacity() > 1)
            spot->setOpacity(spot->getOpacity() - 5);
        // Steps of 5 need a start that is a multiple of 5, such as 255, which takes 51 moves. The
        // stain is then parked at 1, where neither this test nor the fade above applies, so it
        // counts once.
        if (spot->getOpacity() == 0) {
            s.sprayMarkers[k]->stopAllActions();
            s.spotBurst->resetSystem();
            play("particle 1.mp3");
            s.spotBurst->setPosition(spot->getPosition());
            s.sprayMarkers[k]->setScale(0);
            spot->setOpacity(1);
            if (ToolKit::clearOne(sprayCleared, 3)) {
                s.unschedule(&phase3::Spray_animation_move);
                // Mutes puffs from a loop already under way, which the unschedule above does not
                // reach.
                s.spraySilenced = 1;
                Audio::instance().stopAllEffects();
                return s.taskFinished(2, s.sprayInHand);
            }
        }
    }
}

// A puddle fades by 7 and shrinks by 0.01 a move; it is gone at opacity 17.
void KitchenWipes::floorMove()
{
    s.floorCleanerInHand->setLocalZOrder(10);
    s.floorCleanerInHand->setPosition(s.touchLocation + Vec2{0, -70});
    s.hitArea->setPosition(s.touchLocation + Vec2{-10, -120});
    s.hitArea->setScale(2, 2);
    for (int k = 0; k < 4; ++k) {
        Sprite* stain = s.floorStains[k];
        if (!s.hitArea->getBoundingBox().intersects(stain->getBoundingBox()))
            continue;
        ToolKit::park(s.floorMarkers[k]);
        if (stain->getOpacity() > 1) {
            stain->setOpacity(stain->getOpacity() - 7);
            // Checked before rubSound, which sets the lock: the other way round, no dust would
            // ever appear. It gives one cloud per rub sound.
            if (!toolSoundLock) {
                auto dust = ParticleSystem::create("DustCleanPRT.plist");
                dust->setPosition(stain->getPosition());
                s.addChild(dust, 100);
            }
            rubSound("floor-cleaner.mp3");
        }
        // Shrinking also narrows the stain's box, so the hit area has to come closer as cleaning
        // goes on; the limit keeps the scale from going below zero.
        if (stain->getScale() > 0.01f) {
            stain->setScale(stain->getScale() - 0.01f);
            log("%f", stain->getScale());
        }
        // From 255, 34 moves take off 238 and leave exactly 17. A start or step that misses 17
        // would never finish the stain, so the three numbers have to change together.
        if (stain->getOpacity() == 17) {
            s.floorMarkers[k]->stopAllActions();
            s.spotBurst->resetSystem();
            play("particle 1.mp3");
            s.spotBurst->setPosition(stain->getPosition());
            s.floorMarkers[k]->setScale(0);
            bool last = ToolKit::clearOne(floorCleared, 4);
            stain->setScale(0);
            log("%d", floorCleared);
            // Opacity 0 and scale 0 fail the fade, shrink and finish tests, so a finished stain is
            // inert from now on.
            stain->setOpacity(0);
            if (last) {
                // Puts the shared hit area back to the size release also restores, before the task
                // is reported.
                s.hitArea->setScale(10, 5);
                return s.taskFinished(3, s.floorCleanerInHand);
            }
        }
    }
}

void KitchenWipes::release(int tool)
{
    Audio::instance().stopEffect(toolSoundId);
    // Any tool other than 1 or 2 counts as the floor cleaner here, but tool also indexes the icons
    // below, so it has to be 1, 2 or 3.
    Sprite* inHand = tool == 1 ? s.napkinInHand : tool == 2 ? s.sprayInHand : s.floorCleanerInHand;
    if (tool == 1)
        for (auto* m : s.napkinMarkers)
            ToolKit::park(m);
    if (tool == 2) {
        s.spraySilenced = 1;
        for (auto* m : s.sprayMarkers)
            ToolKit::park(m);
        s.unschedule(&phase3::Spray_animation_move);
    }
    if (tool == 3) {
        s.hitArea->setScale(10, 5);
        for (auto* m : s.floorMarkers)
            ToolKit::park(m);
    }
    // Takes back the order of 10 that the move methods set while dragging.
    inHand->setLocalZOrder(0);
    ToolKit::homeAndWiggle(inHand, s.icons[tool]);
}

} // namespace plum
