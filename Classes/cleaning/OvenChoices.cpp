#include "cleaning/OvenChoices.h"

#include "cleaning/phase7.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
// "VERY BEAUTIFUL .mp3" is in the list twice, so it comes twice as often.
const char* const kChoiceLines[] = {"VERY NICE .mp3", "SUPERB .mp3",         "VERY BEAUTIFUL .mp3",
                                    "NICE 1 .mp3",    "VERY BEAUTIFUL .mp3", "GOOD 1.mp3"};

void play(const char* file) { Audio::instance().playEffect(file); }

Handle<FiniteAction> bounce() { return sequence({scaleTo(0.2f, 1.1f * designScale()), scaleTo(0.2f, designScale())}); }

// The picture flies onto the oven growing to full size, then waits again, unseen, where its
// button stands now.
void fly(Sprite* picture, Node* button)
{
    Vec2 home = button->getPosition();
    picture->runAction(
        sequence({spawn({moveTo(0.5f, {434, 396}), scaleTo(0.5f, designScale())}), place(home), scaleTo(0, 0.0f)}));
}
} // namespace

void OvenChoices::once(void (OvenChoices::*timer)(float), float delay)
{
    s.scheduleOnce(
        TimerKey::of(timer), [this, timer](float dt) { (this->*timer)(dt); }, delay);
}

void OvenChoices::praiseMoment(float delay)
{
    if (praiseLock)
        return;
    praiseLock = 1;
    once(&OvenChoices::Appreciation_vocal, delay);
    once(&OvenChoices::sound_enable, 3.0f);
}

void OvenChoices::markDone(int task)
{
    if (s.taskDone[task])
        return;
    s.particleLayers[0]->ShowParticle(false, s.board.noticeThumb->getPosition(), 0.2f);
    s.taskDone[task] = true;
}

void OvenChoices::pickModel(int n)
{
    if (choiceLock || s.popupOpen())
        return;
    choiceLock = 1;
    once(&OvenChoices::Oven_enable, 1.0f);
    play("tap button.mp3");
    s.ovenModelButtons[n]->runAction(bounce());
    if (n == currentModel) {
        s.oven->setTexture("phase7_oven.png");
        modelShown = false;
    } else {
        pendingChoice = n;
        praiseMoment(1.0f);
        markDone(4);
        fly(s.ovenModelPictures[n], s.ovenModelMenus[n]);
        once(&OvenChoices::change_action, 0.5f);
        modelShown = true;
        currentModel = n;
    }
    if (!modelShown)
        currentModel = 0;
}

// The tap sounds even when the pick is refused.
void OvenChoices::pickPattern(int n)
{
    play("tap button.mp3");
    if (choiceLock || s.popupOpen())
        return;
    choiceLock = 1;
    once(&OvenChoices::Oven_enable, 1.0f);
    praiseMoment(0.7f);
    markDone(3);
    pendingChoice = n;
    s.patternButtons[n]->runAction(bounce());
    fly(s.patternPictures[n], s.patternMenus[n]);
    once(&OvenChoices::change_action1, 0.5f);
}

void OvenChoices::change_action(float)
{
    s.oven->setTexture("phase7_Ovenobejct" + std::to_string(pendingChoice) + ".png");
    s.modelSparkle->resetSystem();
    play("oven sparkle.mp3");
    pendingChoice = 0;
}

void OvenChoices::change_action1(float)
{
    s.patternOverlay->setVisible(true);
    s.patternOverlay->setTexture("phase7_pattern" + std::to_string(pendingChoice) + ".png");
    log("%d", pendingChoice);
    s.patternSparkle->resetSystem();
    play("texture sparkle.mp3");
    pendingChoice = 0;
}

void OvenChoices::Oven_enable(float) { choiceLock = 0; }

void OvenChoices::Appreciation_vocal(float)
{
    lastPraiseLine = static_cast<int>(arc4random() % 6);
    play(kChoiceLines[lastPraiseLine]);
}

void OvenChoices::sound_enable(float) { praiseLock = 0; }

} // namespace plum
