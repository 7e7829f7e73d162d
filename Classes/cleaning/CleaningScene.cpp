/*
 * Holds the shared flow of a cleaning level: timers pulse an unfinished task's icon, drive the
 * spray and poll for the end. The tools report through taskDone, which both the pulse and the
 * completion check read.
 */
#include "cleaning/CleaningScene.h"

#include "cleaning/ToolKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

void CleaningScene::useCleaning(const CleaningSetup& setup, unsigned* spraySound)
{
    // Only the address is kept, so the setup has to outlive the scene.
    cleaning_ = &setup;
    spraySound_ = spraySound;
}

void CleaningScene::Random_effect(float)
{
    lastPulse = static_cast<int>(arc4random() % 5) + 1;
    // A draw that hits a finished task is not repeated: with one task left, about one tick in five
    // pulses.
    if (!taskDone[lastPulse])
        ToolKit::attentionPulse(icons[lastPulse]);
}

void CleaningScene::Final_chekc(float)
{
    for (int k = 1; k <= 5; ++k)
        if (!taskDone[k])
            return;
    if (!finishReady())
        return;
    // Silence comes first, or it would cut off the finish line played below.
    Audio::instance().stopAllEffects();
    stopLoopsAtFinish();
    particleLayers[2]->ShowParticle(true, {384, 512}, cleaning_->finishDelay);
    if (cleaning_->finishLine)
        Audio::instance().playEffect(cleaning_->finishLine);
    unschedule(&CleaningScene::Final_chekc);
    nextArrow->runAction(repeatForever(sequence({scaleTo(0.2f, 1.1f * designScale()), scaleTo(0.2f, designScale())})));
}

void CleaningScene::Spray_animation_move(float)
{
    sprayLoop.start(sprayInHand, cleaning_->spray, [this] { spray_action(); });
}

void CleaningScene::spray_action()
{
    // When muted, the old sound id is kept and the mist still restarts.
    if (!spraySilenced)
        *spraySound_ = Audio::instance().playEffect("Spray.mp3");
    sprayLoop.restartMist();
}

// Reads the slot afresh on each call, so a panel created or removed later is seen; callers test
// for null.
SettingPanel* CleaningScene::panel() const { return *setup().panelSlot; }

void CleaningScene::hideChrome()
{
    if (panel())
        panel()->HideSettingPanel();
    for (Sprite* arrow : {backArrow, nextArrow})
        if (arrow)
            arrow->setVisible(false);
}

void CleaningScene::showPanel()
{
    if (panel())
        panel()->ShowSettingPanel();
}

void CleaningScene::showArrows()
{
    for (Sprite* arrow : {backArrow, nextArrow})
        if (arrow)
            arrow->setVisible(true);
}

} // namespace plum
