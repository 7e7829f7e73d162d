/*
 * Runs the fruit-catching level: the player drags the chef under falling items, and FruitCatch
 * spawns and tests them. Two tags carry shared state: upBasket's is 1 while the chef is held, 0
 * when he is let go and 2 on completion, and downBasket's is the number of fruits caught. Touches
 * move the chef and choose his walk, while turnLock, sideLineLock and praiseLock hold back
 * repeated animations and voices until a timer releases them. A replay resets the round within the
 * same scene.
 */
#include "arcade/Phase2_fruitsColllection.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
const PhaseSetup kSetup{
    .level = 2,
    .className = "Phase2_fruitsColllection",
    .background = "Ph2_BG_i-pad.png",
    .storyPicture = "Story_2.png",
    .storyLine = "he needs to collect fruits and vegetables for the competition.mp3",
    .startLine = "TIME TO COLLECT VEGETABLES AND FRUITS .mp3",
    .window = Vec2{184, 894},
    .panelSlot = &Setting2,
    .particleLayers = 2,
    .backArrow = Vec2{150, 950},
    .nextArrow = Vec2{704, 950},
};
} // namespace

Handle<Scene> Phase2_fruitsColllection::scene() { return sceneWith<Phase2_fruitsColllection>(); }

Handle<Phase2_fruitsColllection> Phase2_fruitsColllection::create()
{
    return createInitialised<Phase2_fruitsColllection>();
}

bool Phase2_fruitsColllection::init()
{
    if (!beginFrame(kSetup))
        return false;
    log("Phase 2....");
    writeRunningView();
    addSettingPanel();
    addParticleLayers();
    scheduleStory();
    addBackground(kSetup.background);
    addArrows();
    addProgressBar();
    addChef();
    // The window and curtain come after the chef and the bar: they hang over both.
    addWindowAndCurtain();
    addCountdownLabel();
    addResultPopup();
    endFrame();
    // Repeats every 2 s, queuing an idle on track 1 so that the chef returns to it after a turn
    // has played there.
    schedule(&Phase2_fruitsColllection::CharacterAnimation, 2.0f);
    return true;
}

void Phase2_fruitsColllection::addChef()
{
    auto chef = SkeletonNode::create("Tobi_Pan.json", "Tobi_Pan.atlas", 1.0f);
    chef->setScale(0.8f * designScale());
    chef->setPosition(385, 170);
    addChild(chef, 0);
    // Must be set before addBasket, which attaches the basket's parts to this skeleton.
    chefSkeleton = chef.get();
    catching.addBasket();
}

// The voice and the word "3" both start 2 s after this call.
void Phase2_fruitsColllection::afterStartLine() { startCountdown(2.0f, 2.0f); }

void Phase2_fruitsColllection::CharacterAnimation(float) { chefSkeleton->addAnimation(1, "Remove_Basket_idle", false); }

void Phase2_fruitsColllection::animationStart(float) { turnLock = false; }

void Phase2_fruitsColllection::exp_sound(float) { sideLineLock = 0; }

bool Phase2_fruitsColllection::onTouchesBegan(Touch* touch, Event*)
{
    touchPoint = toLayer(touch);
    log("okkk in fine....");
    if (replayTapped(touchPoint)) {
        replay();
        return true;
    }
    // Failure is not tested here; onTouchesMoved ignores the drag while isFailed is set.
    if (!isResultPopupShown() && chefSkeleton->getBoundingBox().contains(touchPoint) && !isCompleted) {
        upBasket->setTag(1);
        return true;
    }
    if (menuTapped(touchPoint)) {
        leaveByMenu();
        return true;
    }
    if (armsTapped(backArrow, touchPoint))
        tapBackArrow(touchPoint);
    else if (armsTapped(nextArrow, touchPoint))
        tapNextArrow(touchPoint);
    return true;
}

// The arrows of this scene silence every effect before their click.
bool Phase2_fruitsColllection::armsTapped(Sprite* arrow, Vec2 point) const
{
    // Both tests come before the silencing, so a tap beside the arrow leaves the voices playing.
    if (isResultPopupShown() || !arrow->getBoundingBox().contains(point))
        return false;
    Audio::instance().stopEffect(countdownVoiceId);
    Audio::instance().stopAllEffects();
    return true;
}

void Phase2_fruitsColllection::onTouchesMoved(Touch* touch, Event*)
{
    touchPoint = toLayer(touch);
    Vec2 previous = convertToNodeSpace(touch->getPreviousLocation());
    // Completion sets the tag to 2, which ends a drag in progress even though the finger is still
    // down.
    if (upBasket->getTag() != 1 || isFailed)
        return;
    // No bounds: a long drag takes the chef off the screen.
    chefSkeleton->setPosition(touchPoint.x, 170 * designScaleY());
    if (isCompleted)
        return;
    log("TouchPointBegan=%f", touchPoint.distance(previous));
    log("Dist=%f", previous.x - touchPoint.x);
    if (!turnLock)
        walk(touchPoint.x, previous.x);
}

// A walk or a turn towards the finger, at most once a second.
void Phase2_fruitsColllection::walk(float x, float previousX)
{
    chefSkeleton->clearTracks();
    // Until the timer clears this lock, further moves shift the chef but leave the running
    // animation alone instead of restarting it at every touch event.
    turnLock = true;
    scheduleOnce(&Phase2_fruitsColllection::animationStart, 1.0f);
    if (x == previousX)
        return;
    bool left = x < previousX;
    // The spoken line has its own, longer lock of 2 s, so a second walk can begin without a voice.
    if (!sideLineLock) {
        sideLineLock = 1;
        Audio::instance().playEffect(left ? "3. BREAK LEFT .mp3" : "4. BREAK RIGHT.mp3");
        scheduleOnce(&Phase2_fruitsColllection::exp_sound, 2.0f);
    }
    // The draw gives 1 to 5, so one walk in five is a turn on track 1 and the rest are steps on
    // track 2.
    if (arc4random() % 5 + 1 == 3)
        chefSkeleton->setAnimation(1, left ? "Remove_Basket_Arround_Left" : "Remove_Basket_Arround_Right", false);
    else
        chefSkeleton->setAnimation(2, left ? "Remove_Basket_Left_Walk_up" : "Remove_Basket_Right_Walk_up", false);
}

void Phase2_fruitsColllection::onTouchesEnded(Touch* touch, Event*)
{
    touchPoint = toLayer(touch);
    // Only a 1 is cleared, so the 2 set on completion survives the lifting of the finger.
    if (upBasket->getTag() == 1)
        upBasket->setTag(0);
    // After a bomb, tracks 1 and 2 hold the failure animations, and clearing them here would cut
    // those short.
    if (!isFailed) {
        chefSkeleton->clearTracks();
        chefSkeleton->setAnimation(1, "Remove_Basket_idle", true);
    }
    Vec2 at = touch->getLocation();
    log("Vec2(POSX*%2.0f,POSY*%2.0f)", at.x, at.y);
}

void Phase2_fruitsColllection::replay()
{
    isFailed = false;
    isCompleted = false;
    panel()->ShowSettingPanel();
    sfx = static_cast<int>(Audio::instance().playEffect("Other button.mp3"));
    pulseButton(resultPopup->replayButton);
    // A second tap while the board shrinks away repeats the reset but leaves the countdown
    // of the first tap alone: restarting its count there could leave it one call short of
    // GO, or say "3-2-1 go" twice.
    bool fresh = !countdownRunning();
    // The step is still 4 from the last round; without the reset the first call would skip the
    // words and start spawning at once.
    if (fresh)
        countdownStep = 0;
    CharacterAnimation(0);
    // Shorter delays than at the first start, as no start line comes before: the voice at 0.9 s,
    // "3" at 1.0 s.
    if (fresh)
        startCountdown(0.9f, 1.0f);
    downBasket->removeAllChildren();
    // The tag, the caught items and the bar are reset together, because the next catch sets the
    // bar from the tag. A tag left at 20 would also make check remove every new item.
    downBasket->setTag(0);
    progressBar->resetProgress();
    resultPopup->hideResultPopup();
}

void Phase2_fruitsColllection::fruitsDroppingEffect(float) { catching.spawn(); }

// Each falling item calls this every 0.05 s from the repeating action that spawn gives it.
void Phase2_fruitsColllection::collectionChecking(Sprite* item) { catching.check(item); }

void Phase2_fruitsColllection::onCompleted()
{
    upBasket->setTag(2);
    chefSkeleton->setToSetupPose();
    chefSkeleton->clearTracks();
    chefSkeleton->addAnimation(1, "Remove_Basket_idle", false);
}

void Phase2_fruitsColllection::Appreciation_Vocal()
{
    static const char* const kLines[] = {"GOOD 1 .mp3",      "GOOD GOING .mp3", "SO SMART .mp3",
                                         "VERY CLEVER .mp3", "WOW .mp3",        "YOU DID IT .mp3"};
    // Takes no lock itself: catchFruit sets praiseLock before the call.
    Audio::instance().playEffect(kLines[arc4random() % 6]);
}

// Runs 2.5 s after a praise line, so two fruits caught closer together than that get one line
// between them.
void Phase2_fruitsColllection::Rand_sound_enable(float) { praiseLock = 0; }

// catchBomb schedules this 2 s after the bomb is caught, and levelfailed 1 s later.
void Phase2_fruitsColllection::wakwup(float) { Audio::instance().playEffect("6 . WHEN GET UP.mp3"); }

void Phase2_fruitsColllection::levelfailed(float) { Audio::instance().playEffect("AW LEVEL FAILED .mp3"); }

} // namespace plum
