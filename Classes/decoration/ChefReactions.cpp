/*
 * Moves the chef by putting animations on numbered tracks and by named timers on the owner's
 * scheduler. A reaction takes the `isRunningAnimation` flag, restarts the idle chain behind itself
 * and leaves a timer to free the flag. Touches come in through wakeUp, which starts the wait for
 * the long idle anew. addChef has to run first, since the animation calls use `chefSkeleton`
 * unchecked.
 */
#include "decoration/ChefReactions.h"

#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
const TimerKey kIdleChain{"chef.CharacterAnimation"};
const TimerKey kLongIdle{"chef.LongTouchIdle"};
constexpr float kIdleInterval = 18.0f;        // s
constexpr float kQuietBeforeLongIdle = 30.0f; // s since the last touch
} // namespace

SkeletonNode* ChefReactions::addChef(Vec2 position)
{
    auto chef = SkeletonNode::create("Tobi_Pan.json", "Tobi_Pan.atlas", 1.0f);
    chef->setPosition(position);
    chef->setScale(0.7f * designScale());
    chef->setTimeScale(1.0f);
    chef->setAnimation(1, "idle", false);
    owner_.addChild(chef, 0);
    chefSkeleton = chef.get();
    return chefSkeleton;
}

// Every add is unlooped with no delay: each track plays its entries one after the other.
void ChefReactions::queue(int firstTrack, std::initializer_list<const char*> names)
{
    // Each name goes to the next track, not behind the one before: three names from track 2 land
    // on tracks 2, 3 and 4.
    int track = firstTrack;
    for (const char* name : names)
        chefSkeleton->addAnimation(track++, name, false, 0);
}

void ChefReactions::CharacterAnimation()
{
    queue(1, {"idle", "idle", "idle", "idle", "left_idle_happy", "idle", "idle", "idle", "up_East_happy", "idle",
              "idle", "idle", "up_idle_happy", "idle", "idle", "idle"});
}

void ChefReactions::LongTouchIdle()
{
    // Stays 1 until the next wakeUp, so ResetAnimation repeats the long idle until then.
    isLongIdle = 1;
    chefSkeleton->setAnimation(1, "idle_Lipsing", false);
    queue(2, {"idle", "idle", "idle", "idle", "up_East_happy", "idle", "idle", "up_idle_happy", "idle",
              "left_idle_happy"});
}

void ChefReactions::ResetAnimation()
{
    if (isLongIdle == 1)
        LongTouchIdle();
    else
        CharacterAnimation();
}

void ChefReactions::Resetanimation() { isRunningAnimation = 0; }

void ChefReactions::jump() { Audio::instance().playEffect("2. BOY JUMP.mp3"); }

void ChefReactions::clapping()
{
    Audio::instance().playEffect("4. BOY CLAP.mp3");
    // Falls 5 s into the reaction, before the chef is freed at 6 s.
    after("chef.Dance", 2.5f, &ChefReactions::Dance);
}

void ChefReactions::Dance() { Audio::instance().playEffect("3. BOY DANCE.mp3"); }

void ChefReactions::chefReaction()
{
    if (isRunningAnimation == 0) {
        isRunningAnimation = 1;
        // startIdleChain leaves a running chain alone, so without this stop the 0.45 s delay below
        // would not apply.
        stopIdleChain();
        chefSkeleton->setAnimation(1, "down_West_happy", false);
        if (arc4random() % 2 == 0) {
            chefSkeleton->addAnimation(2, "Happy_jump", false, 0);
            after("chef.jump", 1.2f, &ChefReactions::jump);
        } else {
            queue(2, {"Clapping_Step_1", "Clapping_Step_2", "Clapping_Step_3"});
            after("chef.clapping", 2.5f, &ChefReactions::clapping);
            chefSkeleton->addAnimation(5, "happy", false, 0);
        }
        after("chef.Resetanimation", 6.0f, &ChefReactions::Resetanimation);
    }
    // For a busy chef this changes nothing while the chain runs.
    startIdleChain(0.45f);
}

void ChefReactions::menuTapReaction()
{
    if (isRunningAnimation == 0) {
        isRunningAnimation = 1;
        stopIdleChain();
        chefSkeleton->setAnimation(1, "left_idle_happy", false);
        Audio::instance().playEffect("BOY EYE ROTATE 2.mp3");
        after("chef.Resetanimation", 2.0f, &ChefReactions::Resetanimation);
    }
    startIdleChain(0.45f);
}

void ChefReactions::wakeUp()
{
    if (isLongIdle == 1) {
        isLongIdle = 0;
        if (setup_.clearTracksOnWakeUp)
            chefSkeleton->clearTracks();
    }
    // Done on every touch, long idle or not, so that the 30 s count from the latest one.
    armLongIdle();
}

void ChefReactions::startIdleChain(float firstDelay)
{
    if (idleChainRunning())
        return;
    owner_.schedule(
        kIdleChain, [this](float) { CharacterAnimation(); }, kIdleInterval, kRepeatForever, firstDelay);
}

void ChefReactions::stopIdleChain() { owner_.unschedule(kIdleChain); }

bool ChefReactions::idleChainRunning() const { return owner_.isScheduled(kIdleChain); }

void ChefReactions::armLongIdle()
{
    // scheduleOnce keeps the time of a timer still pending, so the old one must go or the wait
    // would count from an earlier touch.
    owner_.unschedule(kLongIdle);
    owner_.scheduleOnce(
        kLongIdle, [this](float) { LongTouchIdle(); }, kQuietBeforeLongIdle);
}

// A one-shot still pending keeps its first time, as every timer of the scene does.
void ChefReactions::after(const char* name, float delay, void (ChefReactions::*fn)())
{
    owner_.scheduleOnce(
        TimerKey(name), [this, fn](float) { (this->*fn)(); }, delay);
}

} // namespace plum
