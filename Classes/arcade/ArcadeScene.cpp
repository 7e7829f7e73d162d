/*
 * Drives the round the arcade scenes share, with its timings and texts read from values_.
 * startCountdown sets a timer on starting123_GO, whose fifth call starts fruitsDroppingEffect;
 * completionEffects stops that timer and brings up the result board. A scene must call the three
 * add methods first, because the later steps use the pointers they store. It adds its own
 * behaviour through beforeSpawning and onCompleted.
 */
#include "arcade/ArcadeScene.h"

#include "arcade/ArcadeValues.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

void ArcadeScene::addProgressBar()
{
    auto bar = ProgressBar::create(values_);
    addChild(bar, 0);
    // A plain pointer is enough: the scene holds the bar as its child after the local handle is
    // gone.
    progressBar = bar.get();
}

void ArcadeScene::addCountdownLabel()
{
    auto label = engine::Label::create("1", kLabelFont, 200, Color3B{255, 0, 0});
    label->setPosition(384, 512);
    label->setScale(designScale());
    // Invisible until starting123_GO raises the opacity for each word.
    label->setOpacity(0);
    addChild(label, 100);
    countdownLabel = label.get();
}

void ArcadeScene::addResultPopup()
{
    auto popup = ResultPopup::create();
    addChild(popup, 500);
    resultPopup = popup.get();
}

void ArcadeScene::startCountdown(float voiceDelay, float firstDelay)
{
    countdownStep = 0;
    scheduleOnce(&ArcadeScene::Starting_321_vocal, voiceDelay);
    // A repeat of 4 makes five calls. With a first delay of 2 s the words come at 2.0, 3.1, 4.2
    // and 5.3 s, and the call at 6.4 s starts the spawning.
    schedule(&ArcadeScene::starting123_GO, 1.1f, 4, firstDelay);
}

void ArcadeScene::Starting_321_vocal(float)
{
    if (mayPlayCountdownVoice())
        countdownVoiceId = Audio::instance().playEffect("321 go.mp3");
}

void ArcadeScene::starting123_GO(float)
{
    static const char* const kWords[] = {"3", "2", "1", "GO"};
    // The step stays at 4 from here on, and the return keeps it from indexing past the four words.
    if (countdownStep >= 4) {
        beforeSpawning();
        schedule(&ArcadeScene::fruitsDroppingEffect, values_.spawnInterval);
        return;
    }
    // The fade ends 0.25 + 0.6 = 0.85 s after the word appears in one scene and 0.4 + 0.6 = 1.0 s
    // in the other, both inside the 1.1 s step.
    countdownLabel->setString(kWords[countdownStep]);
    ++countdownStep;
    // Each word shows at once, grows by half and has faded before the next one.
    countdownLabel->runAction(sequence({
        scaleTo(0, designScale()),
        fadeTo(0, 255),
        spawn(
            {scaleTo(1.0f, 1.5f * designScale()), sequence({delayTime(values_.countdownFadeDelay), fadeTo(0.6f, 0)})}),
    }));
}

void ArcadeScene::completionEffects()
{
    // Stops new items only; those already falling keep their own actions.
    unschedule(&ArcadeScene::fruitsDroppingEffect);
    isCompleted = true;
    resultPopup->resultLabel->setString(values_.completedText);
    if (values_.completedFontSize)
        resultPopup->resultLabel->setFontSize(values_.completedFontSize); // never set back: a later failure is 70 too
    panel()->HideSettingPanel();
    onCompleted();
    nextArrow->runAction(repeatForever(sequence({scaleTo(0.2f, 1.1f * designScale()), scaleTo(0.2f, designScale())})));
    particleLayers.back()->ShowParticle(true, {384, 512}, 0.2f);
    resultPopup->showResultPopup(3.0f);
    scheduleOnce(&ArcadeScene::completedLine, 3.0f);
}

void ArcadeScene::completedLine(float) { Audio::instance().playEffect(values_.completedLine); }

bool ArcadeScene::replayTapped(Vec2 point) const
{
    return isResultPopupShown() && resultPopup->replayContains(point) &&
           (!values_.armedButtons || resultPopup->replayButton->getOpacity() == 255);
}

bool ArcadeScene::menuTapped(Vec2 point) const
{
    return isResultPopupShown() && resultPopup->menuContains(point) &&
           (!values_.armedButtons || resultPopup->menuButton->getOpacity() == 255);
}

void ArcadeScene::pulseButton(Sprite* button)
{
    // The pulse ends at a fixed 1.5 times the design scale, so repeated taps do not make the
    // button grow.
    button->runAction(sequence({scaleTo(0.2f, 1.6f * designScale()), scaleTo(0.2f, 1.5f * designScale())}));
}

void ArcadeScene::leaveByMenu()
{
    Audio::instance().stopEffect(countdownVoiceId);
    menuPressed = true;
    sfx = static_cast<int>(Audio::instance().playEffect("Other button.mp3"));
    pulseButton(resultPopup->menuButton);
    Navigation::fadeTo(Place::LevelSelect, 1.0f);
}

void ArcadeScene::beforeLeaving() { Audio::instance().stopEffect(countdownVoiceId); }

} // namespace plum
