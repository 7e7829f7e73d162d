/*
 * A stroke's move enters through soundTest, which takes strokeSoundLock, starts a sound chosen by
 * item number and leaves a timer to free the lock.
 */
#include "decoration/StrokeSound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace plum {

using namespace engine;

namespace {
bool between(int value, int low, int high) { return value >= low && value <= high; }
} // namespace

void StrokeSound::soundTest(bool onCake, int item)
{
    if (!onCake) {
        log("stop sound");
        // Stopping does not free the lock, so a tool back on the cake stays silent until the timer
        // fires.
        stop();
        return;
    }
    if (strokeSoundLock != 0)
        return;
    // An item without a sound, such as 211, takes the lock too.
    strokeSoundLock = 1;
    log("Play sound");
    ColorSFX(item);
    timers_.scheduleOnce(
        TimerKey("paint.ResetSFX"), [this](float dt) { ResetSFX(dt); }, 2.0f);
}

void StrokeSound::ColorSFX(int item)
{
    const char* sound = between(item, 201, 205)   ? "color spread.mp3"
                        : between(item, 221, 225) ? "Flower toppings.mp3"
                        : between(item, 231, 235) ? "toppings fill color.mp3"
                                                  : nullptr;
    if (sound)
        strokeSoundId = Audio::instance().playEffect(sound);
}

void StrokeSound::ResetSFX(float) { strokeSoundLock = 0; }

void StrokeSound::stop() { Audio::instance().stopEffect(strokeSoundId); }

} // namespace plum
