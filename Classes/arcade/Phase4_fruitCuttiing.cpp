/*
 * Runs the vegetable-slicing level: it builds the scene, turns touches into a swipe state and
 * holds the lives, cuts and voice locks. The touch handlers record where the finger is and whether
 * it has swiped; the waves object asks swipedThrough about each sliceable item while it flies and
 * writes the outcome back into the counters here. The first game begins when the tutorial
 * vegetable is sliced, which starts the countdown. A replay goes through ResetLevel instead, which
 * starts the countdown again without a tutorial.
 */
#include "arcade/Phase4_fruitCuttiing.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
const PhaseSetup kSetup{
    .level = 4,
    .className = "Phase4_fruitCuttiing",
    .background = "Ph4_BG_i-pad.png",
    .storyPicture = "Story_4.png",
    .storyLine = "HEY THAT ROUND WAS SUCCESSFUL TIME TO COLLECT INGREDIENTS FOR THE NEXT ROUND .mp3",
    .startLine = "you need to saw your cutting skill.mp3",
    .panelSlot = &Setting4,
    .backArrow = Vec2{150, 950},
    .nextArrow = Vec2{704, 950},
    .panelDrop = 60,
};
// Must match the picture loaded in addTutorial, because cutEffect builds the names of the halves
// from it: 4 gives Ph4_veg_4_part_1.png and Ph4_veg_4_part_2.png.
constexpr int kTutorialKind = 4;
} // namespace

Handle<Scene> Phase4_fruitCuttiing::scene() { return sceneWith<Phase4_fruitCuttiing>(); }

Handle<Phase4_fruitCuttiing> Phase4_fruitCuttiing::create() { return createInitialised<Phase4_fruitCuttiing>(); }

bool Phase4_fruitCuttiing::init()
{
    if (!beginFrame(kSetup))
        return false;
    writeRunningView();
    // mayPlayCountdownVoice lets the countdown speak only while this is false.
    menuPressed = false;
    addSettingPanel();
    addParticleLayers();
    addBackground(kSetup.background);
    addArrows();
    addTutorial();
    addProgressBar();
    addHearts();
    lives = 3;
    addCountdownLabel();
    addResultPopup();
    scheduleStory();
    endFrame();
    return true;
}

void Phase4_fruitCuttiing::addTutorial()
{
    auto tomato = Sprite::create("Ph4_veg_4_main.png");
    tomato->setPosition(384 * designScaleX(), 512 * designScaleY());
    tomato->setScale(0.7f * designScale());
    tomato->setTag(kTutorialKind);
    addChild(tomato, 50);
    tutorialVegetable = tomato.get();

    auto hand = Sprite::create("Ph1_hand.png");
    hand->setPosition(340 * designScaleX(), 450 * designScaleY());
    hand->setScale(designScale());
    hand->setTag(0);
    addChild(hand, 50);
    // One round takes 0.1 + 0.4 + 0.1 + 0.4 = 1 s. The first leg starts at x 340, the later ones
    // at 330.
    hand->runAction(
        repeatForever(sequence({delayTime(0.1f), moveTo(0.4f, {500 * designScaleX(), 450 * designScaleY()}),
                                delayTime(0.1f), moveTo(0.4f, {330 * designScaleX(), 450 * designScaleY()})})));
    tutorialHand = hand.get();
}

void Phase4_fruitCuttiing::addHearts()
{
    // Slot 0 stays null so that `lives` can serve as the index directly. The hearts stand at x 45,
    // 120 and 195 in design units, so the rightmost one is lost first.
    for (int i = 1; i <= 3; ++i) {
        auto heart = Sprite::create("Ph4_heart-image.png");
        heart->setPosition((75.0f * i - 30) * designScaleX(), 980 * designScaleY() + static_cast<float>(I5_Height));
        heart->setScale(designScale());
        addChild(heart, 50);
        hearts[i] = heart.get();
    }
}

bool Phase4_fruitCuttiing::onTouchesBegan(Touch* touch, Event*)
{
    touchPoint = toLayer(touch);
    // Cleared before the start point is taken, so a plain tap cuts nothing: the finger has to
    // travel more than 10 from here first.
    isSwiping = false;
    touchStartPoint = touchPoint;
    log("began 1");
    log("began 2");
    // A replay does not end the handling; the same touch still passes through the menu and arrow
    // tests below.
    if (replayTapped(touchPoint))
        replayTap();
    log("began 3");
    if (menuTapped(touchPoint))
        leaveByMenu();
    else
        routeArrows();
    log("began 6");
    return true;
}

// The back arrow, else the next one; both sleep while the result pop-up is shown.
void Phase4_fruitCuttiing::routeArrows()
{
    bool live = !isResultPopupShown();
    log("began 4");
    if (live && tapBackArrow(touchPoint))
        return;
    log("began 5");
    if (live)
        tapNextArrow(touchPoint);
}

void Phase4_fruitCuttiing::onTouchesMoved(Touch* touch, Event*)
{
    touchPoint = toLayer(touch);
    log("moveeeee 1");
    if (touchPoint.distance(touchStartPoint) > 10) // a resting finger stays swiping
        isSwiping = true;
    log("moveeeee 2");
    // Once the tutorial is sliced the tag is 1 and tutorialVegetable is null, so this return also
    // guards the dereference below.
    if (tutorialHand->getTag() != 0)
        return;
    log("moveeeee 3");
    if (swipedThrough(tutorialVegetable->getPosition()))
        sliceTutorial();
}

void Phase4_fruitCuttiing::onTouchesEnded(Touch* touch, Event*)
{
    touchPoint = toLayer(touch);
    // touchPoint keeps its last value after the finger lifts. Without this reset, items flying
    // over that spot would still be cut.
    isSwiping = false;
    // The point in the layer's space: while a bomb shakes the kitchen it is not the screen's.
    log("Vec2(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

bool Phase4_fruitCuttiing::swipedThrough(Vec2 centre) const
{
    // For the tutorial vegetable at (384, 512) the square runs from 334 to 434 across and from 462
    // to 562 up, in design units. The latest touch point is what counts, so a finger held still
    // after a swipe cuts whatever flies into it.
    Rect square{centre.x - 50 * designScaleX(), centre.y - 50 * designScaleY(), 100 * designScaleX(),
                100 * designScaleY()};
    return isSwiping && square.contains(touchPoint);
}

// The first slice: the hand goes for good and the countdown starts 2 s later.
void Phase4_fruitCuttiing::sliceTutorial()
{
    log("step 1");
    Audio::instance().playEffect("Cutting.mp3");
    log("step 2");
    tutorialHand->setVisible(false);
    log("step 3");
    // From here on onTouchesMoved stops before it reaches the vegetable, which is about to be
    // removed.
    tutorialHand->setTag(1);
    log("step 4");
    tutorialVegetable->stopAllActions();
    log("step 5");
    // Read before removeFromParent, after which the sprite may no longer exist.
    Vec2 at = tutorialVegetable->getPosition();
    log("step 6");
    waves.cutEffect(at, kTutorialKind, 0);
    log("step 7");
    tutorialVegetable->removeFromParent();
    tutorialVegetable = nullptr;
    log("step 8");
    startCountdown(2.0f, 2.0f);
    log("step 9");
}

// Both buttons are disarmed until the next game has produced a wave or a result.
void Phase4_fruitCuttiing::replayTap()
{
    // Opacity doubles as the armed flag: 254 and 250 look almost the same as 255. spawnWave sets
    // the menu button back to 255, and a win or a failure does so for the replay button.
    resultPopup->menuButton->setOpacity(254);
    resultPopup->replayButton->setOpacity(250);
    sfx = static_cast<int>(Audio::instance().playEffect("Other button.mp3"));
    panel()->ShowSettingPanel();
    isCompleted = false;
    pulseButton(resultPopup->replayButton);
    ResetLevel();
}

// cutCount is not touched here; beforeSpawning zeroes it when the new game starts to spawn.
// Clearing isFailed matters because check removes every item it tests while the flag is set.
void Phase4_fruitCuttiing::ResetLevel()
{
    countdownStep = 0;
    isSwiping = false;
    lives = 3;
    spawnCounter = 0;
    isFailed = false;
    // Opacity is all that needs restoring, since the swings of a lost heart cancel out.
    for (int i = 1; i <= 3; ++i)
        hearts[i]->setOpacity(255);
    startCountdown(0.5f, 0.5f);
    progressBar->resetProgress();
    resultPopup->hideResultPopup();
}

void Phase4_fruitCuttiing::fruitsDroppingEffect(float) { waves.spawnWave(); }

// Called from the looping action that toss puts on a sliceable item. The item may be removed from
// the scene during the call.
void Phase4_fruitCuttiing::collectionChecking(Sprite* item) { waves.check(item); }

void Phase4_fruitCuttiing::appreciationVocal()
{
    struct Line {
        const char* file;
        float seconds; // until another line may start
    };
    // The time beside each line holds vocalTag for that long, so that two praise lines do not
    // overlap.
    static const Line kLines[] = {{"VERY GOOD .mp3", 1.1f}, {"TERRIFIC.mp3", 0.9f},  {"WOW .mp3", 0.9f},
                                  {"WONDERFUL .mp3", 0.9f}, {"AMAZING .mp3", 1.15f}, {"YESS.mp3", 0.9f}};
    if (vocalTag != 0)
        return;
    // The 6 has to equal the number of rows in kLines.
    const Line& line = kLines[arc4random() % 6];
    vocalTag = Audio::instance().playEffect(line.file);
    scheduleOnce(&Phase4_fruitCuttiing::resetVocalTag, line.seconds);
}

// Runs 3 s after a praised cut and lets the next cut ask for praise again. This lock spaces the
// requests, while vocalTag covers the line being spoken.
void Phase4_fruitCuttiing::sound_eanble(float) { praiseLock = 0; }

void Phase4_fruitCuttiing::resetVocalTag(float) { vocalTag = 0; }

void Phase4_fruitCuttiing::openLevelFailedPopup(float)
{
    // Must come before the failure line is played, or it would silence that too.
    Audio::instance().stopAllEffects();
    Audio::instance().playEffect("AW LEVEL FAILED .mp3");
    resultPopup->resultLabel->setString("Level Failed"); // at the size it has: 70 after a win
    resultPopup->showResultPopup(0);
}

} // namespace plum
