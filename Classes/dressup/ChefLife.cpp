/*
 * Animates the chef through timers on this node, which queue skeleton animations, play sounds and
 * move his sprites. Touches switch the timer for untouched faces on and off, while itemPutOn stops
 * the idle and schedules a glance and praise; the glance then starts the idle again. The public
 * pointers are filled from outside and must be set before the timers that use them fire.
 */
#include "dressup/ChefLife.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

Handle<ChefLife> ChefLife::create() { return make<ChefLife>(); }

void ChefLife::start()
{
    idleEvery(2.0f);
    schedule(&ChefLife::Breath, 2.5f);
}

void ChefLife::queue(int track, const char* name) { chefSkeleton->addAnimation(track, name, false); }

// A repeating timer asked for again only takes the new interval; its count goes on.
void ChefLife::idleEvery(float seconds) { schedule(&ChefLife::idle_Expression, seconds); }

void ChefLife::restartIdle()
{
    // Without this the time already counted would stay: a restart 1.5 s into the count would bring
    // the idle after 0.5 s instead of 2.
    unschedule(&ChefLife::idle_Expression);
    idleEvery(2.0f);
}

// Only the faces stop here; a pending lips timer still fires during the new touch.
void ChefLife::touchBegan() { unschedule(&ChefLife::Dont_interect_Expreesion); }

// A lips timer still pending keeps its time: a later touch end does not move it.
void ChefLife::touchEnded()
{
    schedule(&ChefLife::Dont_interect_Expreesion, 6.0f);
    scheduleOnce(&ChefLife::lipsink, 8.0f);
}

void ChefLife::itemPutOn(Category c, float tapY)
{
    // Up_Expression or Down_Expression brings the idle back, at 3 s or 2 s, so one of them must
    // follow. tapY matters only for a cap; for the rest Down_Expression reads lastTouch when it
    // fires.
    unschedule(&ChefLife::idle_Expression);
    scheduleOnce(&ChefLife::Particle, 0.4f);
    if (c == Cap) {
        queue(0, lookFor(tapY));
        scheduleOnce(&ChefLife::Up_Expression, 0);
    } else {
        scheduleOnce(&ChefLife::Down_Expression, 0);
    }
}

// Exactly 428 and exactly 700 both look down.
const char* ChefLife::lookFor(float y)
{
    if (y > 428 * designScaleY() && y < 700)
        return "right_idle_happy";
    if (y <= 700 * designScaleY())
        return "down_East_happy";
    return "up_East_happy";
}

void ChefLife::idle_Expression(float) { queue(1, "idle"); }

void ChefLife::Up_Expression(float)
{
    queue(1, "up_idle_happy");
    expression_sound();
    idleEvery(3.0f);
}

void ChefLife::Down_Expression(float)
{
    queue(0, lookFor(lastTouch->y));
    queue(0, "down_idle_happy");
    expression_sound();
    idleEvery(2.0f);
}

void ChefLife::Dont_interect_Expreesion(float)
{
    static constexpr const char* kFaces[] = {"idle_Amazing_Lips", "idle_sad", "idle_Lipsing"};
    queue(0, kFaces[arc4random() % 3]);
}

void ChefLife::lipsink(float)
{
    queue(0, "idle_Lipsing");
    idleEvery(3.0f);
}

void ChefLife::expression_sound()
{
    // The mask keeps 0 to 3, so n runs from 1 to 4, matching the numbers in the sound names.
    unsigned n = (arc4random() & 3) + 1;
    Audio::instance().playEffect("BOY EYE ROTATE " + std::to_string(n) + ".mp3");
}

// Body and head rise 5 and swell half a percent together, so the neck never parts.
void ChefLife::Breath(float)
{
    // Up and down take 2.4 s, just under the 2.5 s timer, so a breath ends before the next begins
    // and its rise is fully undone. The scale returns to designScale itself, so both parts must
    // rest at that scale.
    for (Node* part : {static_cast<Node*>(chefBody), static_cast<Node*>(chefSkeleton)}) {
        float rise = 5 * designScaleY();
        part->runAction(spawn({
            sequence({moveBy(1.2f, {0, rise}), moveBy(1.2f, {0, -rise})}),
            sequence({scaleTo(1.2f, 1.005f * designScale()), scaleTo(1.2f, designScale())}),
        }));
    }
}

void ChefLife::Particle(float)
{
    // The cooldown limits the voice alone: two put-ons 1 s apart give two sparkles but one line of
    // praise.
    if (voiceCooldown == 0) {
        voiceCooldown = 1;
        scheduleOnce(&ChefLife::Rand_sound_enable, 2.5f);
        random_vocal();
    }
    // The list visible now, 0.4 s after the put-on, chooses sound and sparkle. The first visible
    // one ends the search; with none visible there is no sparkle.
    for (auto* list : lists) {
        if (!list->isVisible())
            continue;
        const WardrobeCategory& c = *list->category;
        Audio::instance().playEffect(c.sparkleSound);
        ParticleSystem* sparkle = c.bowSparkle ? bowSparkle : itemSparkle;
        sparkle->resetSystem();
        sparkle->setPosition(c.sparklePlace.x * designScaleX(), c.sparklePlace.y * designScaleY());
        return;
    }
}

void ChefLife::random_vocal()
{
    static constexpr const char* kPraise[] = {
        "FABULOUS .mp3",      "GREAT CHOICE .mp3",   "I LOVED IT.mp3",        "SUPER COOL .mp3", "SUPERB.mp3",
        "THAT'S AWESOM .mp3", "THAT'S PERFECT .mp3", "THAT'S SUITS YOU .mp3", "WOW .mp3",        "sWONDERFUL.mp3",
    };
    Audio::instance().playEffect(kPraise[arc4random() % 10]);
}

void ChefLife::Rand_sound_enable(float) { voiceCooldown = 0; }

} // namespace plum
