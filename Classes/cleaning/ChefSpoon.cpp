/*
 * Steps a small state machine, kept in sprite tags, on each drag move: scoop, call the dish, drop.
 * The spoon's tag lets it carry one cream at a time, and release undoes a cream that was not
 * dropped. The dish's running actions are a gate: calling it and dropping into it both wait until
 * its slide has ended.
 */
#include "cleaning/ChefSpoon.h"

#include "cleaning/Phase1_chefCleaning.h"
#include "cleaning/ToolKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace plum {

using namespace engine;

// A cream's tag: 0 on the coat, 1 on the spoon, 2 in the dish. The spoon's: 0 empty, 1 full,
// 2 full with the dish called.
void ChefSpoon::move()
{
    Rect area = s.hitArea->getBoundingBox();
    bool finished = false;
    for (int i = 0; i < 3; ++i) {
        Sprite* onSpoon = s.spoonCreams[i];
        if (onSpoon->getTag() == 0 && s.spoonInHand->getTag() == 0 && area.contains(s.faceCreams[i]->getPosition())) {
            s.spoonInHand->setTag(1);
            ToolKit::park(s.spoonMarkers[i]);
            s.faceCreams[i]->setVisible(false);
            onSpoon->setVisible(true);
            onSpoon->setTag(1);
        }
        // A cream scooped while the dish is still leaving stays on the spoon at tag 1; a later
        // move calls the dish, once the 0.26 s wait and the 0.5 s slide are over.
        if (s.spoonInHand->getTag() == 1 && s.dish->getNumberOfRunningActions() == 0) {
            s.spoonInHand->setTag(2);
            s.voice.stopIdle();
            s.voice.queueFace(1, "down_idle_happy");
            s.voice.idleIn(2.0f);
            s.dish->runAction(moveTo(0.01f, kDishIn));
        }
        // The slide started just above counts as a running action, so the drop cannot fall in the
        // same pass as the call; it takes a later move with the spoon over the dish.
        if (onSpoon->getTag() == 1 && s.spoonInHand->getTag() == 2 && s.dish->getNumberOfRunningActions() == 0 &&
            area.intersects(s.dishArea->getBoundingBox())) {
            log("hi");
            if (ToolKit::clearOne(creamsDumped, 3))
                finished = true;
            log("%d", creamsDumped);
            Audio::instance().playEffect("dirt put in plate.mp3");
            s.particleLayers[1]->ShowParticle(false, {582, 222}, 0);
            s.spoonInHand->setTag(0);
            onSpoon->setTag(2);
            onSpoon->setVisible(false);
            ToolKit::retireMarker(s.spoonMarkers[i]);
            s.dishCreams[i]->setVisible(true);
            s.voice.stopIdle();
            s.voice.queueFace(1, "down_East_happy");
            s.voice.idleIn(2.0f);
            s.dish->runAction(sequence({delayTime(0.26f), moveTo(0.5f, kDishOut)}));
        }
    }
    if (finished)
        s.taskFinished(5, s.spoonInHand, 1.0f);
}

void ChefSpoon::release()
{
    for (auto* marker : s.spoonMarkers)
        ToolKit::park(marker);
    // Only tag 1 is undone: creams at tag 2 are already counted and stay off the coat.
    for (int i = 0; i < 3; ++i)
        if (s.spoonCreams[i]->getTag() == 1) {
            s.spoonCreams[i]->setTag(0);
            s.spoonCreams[i]->setVisible(false);
            s.faceCreams[i]->setVisible(true);
        }
    // Stopped first, because a slide still running would move the dish again after setPosition.
    s.dish->stopAllActions();
    s.dish->setPosition(kDishOut);
    s.spoonInHand->setTag(0);
    ToolKit::returnToIcon(s.spoonInHand, s.icons[5]);
}

void ChefSpoon::take(Vec2 at)
{
    s.spoonInHand->setPosition(at + Vec2{10, 0});
    s.spoonInHand->setTag(0);
    for (int i = 0; i < 3; ++i)
        ToolKit::placeMarker(s.spoonMarkers[i], s.faceCreams[i]->getPosition());
}

} // namespace plum
