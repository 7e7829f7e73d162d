/*
 * Handles the choice of a stove picture and the sounds around it. A pick closes the thumbnails,
 * adds the growing picture and sets timers that reopen them and say a praise line; the gas loop's
 * id is kept from the first pick until stopGas. Later picks change the picture but leave the
 * flames and the loop as they are.
 */
#include "cleaning/KitchenStoves.h"

#include "cleaning/phase3.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
const char* const kStoveLines[] = {"THAT'S VERY NICE .mp3", "LOVELY CHOICE .mp3", "HMM LOVING IT.mp3",
                                   "HEY I LOVE THAT .mp3", "BEAUTIFUL.mp3"};
} // namespace

void KitchenStoves::once(void (KitchenStoves::*timer)(float), float delay)
{
    s.scheduleOnce(
        TimerKey::of(timer), [this, timer](float dt) { (this->*timer)(dt); }, delay);
}

// The old loop is stopped before a new one starts: its id would be lost, its sound never end.
void KitchenStoves::pickStove(int k)
{
    Audio::instance().playEffect("tap button.mp3");
    // The lock lasts 3 s and the line comes after 1 s, so a second pick 2 s after the first adds
    // no line.
    if (!praiseLock) {
        praiseLock = 1;
        once(&KitchenStoves::Stuv_Vocal, 1.0f);
        once(&KitchenStoves::Stuv_sound_enable, 3.0f);
    }
    thumbsActive = 0;
    if (!stoveLit) {
        stoveLit = 1;
        if (gasSoundId)
            Audio::instance().stopEffect(gasSoundId);
        gasSoundId = Audio::instance().playEffect("Gas stove sound.mp3", true);
        for (auto* flame : s.burnerFlames)
            flame->resetSystem();
        s.particleLayers[1]->ShowParticle(false, s.board.noticeThumb->getPosition(), 0.2f);
    }
    // Set before the timer below is started, since is_touch_active uses it to find the picture.
    chosenStove = k;
    s.taskDone[5] = true;
    Sprite* thumb = s.stoveThumbs[k];
    thumb->runAction(sequence({scaleTo(0.2f, 1.1f * designScale()), scaleTo(0.2f, designScale())}));
    auto stove = Sprite::create("phase3_stove" + std::to_string(k) + ".png");
    stove->setPosition(thumb->getPosition());
    s.addChild(stove, 2);
    s.stovePictures[k] = stove.get();
    stove->setScale(0);
    s.particleLayers[0]->ShowParticle(false, {437, 557}, 0.5f);
    // The thumbnails reopen after 0.4 s, 0.1 s before the 0.5 s growth ends.
    once(&KitchenStoves::is_touch_active, 0.4f);
    stove->runAction(spawn({moveTo(0.5f, {428, 575}), scaleTo(0.5f, designScale())}));
}

void KitchenStoves::stopGas(bool stopped)
{
    // When all effects were already stopped, the id is only forgotten. stoveLit stays 1, so a
    // later pick does not start the loop again.
    if (gasSoundId && !stopped)
        Audio::instance().stopEffect(gasSoundId);
    gasSoundId = 0;
}

void KitchenStoves::is_touch_active(float)
{
    // The picture was added at order 2; lowering it to 1 lets the next pick grow in above it.
    s.stovePictures[chosenStove]->setLocalZOrder(1);
    thumbsActive = 1;
}

void KitchenStoves::Stuv_Vocal(float)
{
    lastStoveLine = static_cast<int>(arc4random() % 5);
    Audio::instance().playEffect(kStoveLines[lastStoveLine]);
}

void KitchenStoves::Stuv_sound_enable(float) { praiseLock = 0; }

} // namespace plum
