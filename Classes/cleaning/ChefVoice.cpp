/*
 * Plays voice lines and queues faces, with timers on a host node that both delay them and reopen
 * the locks. praiseMoment, towel and sprayLine return at once while their lock is 1; otherwise
 * they set it, act, and schedule the callback that clears it, whereas takeExpression leaves the
 * release to its caller. attach and setHead have to come first, since both pointers start null.
 */
#include "cleaning/ChefVoice.h"

#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
const char* const kToolLines[] = {"THAT'S BETTER .mp3", "WELL DONE .mp3"};
const char* const kSewingLines[] = {"GOOD GOING .mp3", "THAT'S CORRECT .mp3", "HEY THAT'S SMART .mp3"};
const char* const kCapLines[] = {"FABULOUS .mp3", "GOOD CHOICE.mp3", "THAT'S LOVELY .mp3", "WOW .mp3",
                                 "VERY GOOD .mp3"};

void play(const char* file) { Audio::instance().playEffect(file); }

// The timers are keyed by their member function, as the scene's own are, so that a second
// call moves the first one's time instead of adding a timer.
TimerKey keyOf(void (ChefVoice::*timer)(float)) { return TimerKey::of(timer); }
} // namespace

void ChefVoice::attach(Node* host, std::function<bool()> sewingOpen)
{
    host_ = host;
    sewingOpen_ = std::move(sewingOpen);
}

void ChefVoice::once(void (ChefVoice::*timer)(float), float delay)
{
    // The lambda holds this, so the ChefVoice has to outlive any timer still pending on the host.
    host_->scheduleOnce(
        keyOf(timer), [this, timer](float dt) { (this->*timer)(dt); }, delay);
}

void ChefVoice::queueFace(int track, const char* name, bool loop) { chef_->addAnimation(track, name, loop, 0); }

void ChefVoice::idleEvery(float interval)
{
    host_->schedule(
        keyOf(&ChefVoice::idle_Expression), [this](float dt) { idle_Expression(dt); }, interval);
}

void ChefVoice::idleIn(float delay) { once(&ChefVoice::idle_Expression, delay); }

void ChefVoice::stopIdle() { host_->unschedule(keyOf(&ChefVoice::idle_Expression)); }

void ChefVoice::lipsinkIn(float delay) { once(&ChefVoice::lipsink, delay); }

void ChefVoice::stopLipsink() { host_->unschedule(keyOf(&ChefVoice::lipsink)); }

void ChefVoice::toolLineIn(float delay) { once(&ChefVoice::tool_vocal, delay); }

void ChefVoice::praiseMoment()
{
    if (praiseLock)
        return;
    // With calls at 0, 2 and 3.5 s, the first gives a line at 1 s, the second is dropped and the
    // third gives a line at 4.5 s.
    praiseLock = 1;
    once(&ChefVoice::Appreciation_vocal, 1.0f);
    once(&ChefVoice::sound_enable, 3.0f);
}

bool ChefVoice::takeExpression()
{
    if (expressionLock)
        return false;
    expressionLock = 1;
    return true;
}

void ChefVoice::releaseExpressionIn(float delay) { once(&ChefVoice::expression_reset, delay); }

void ChefVoice::towel()
{
    if (toolSoundLock)
        return;
    toolSoundLock = 1;
    toolSoundId = Audio::instance().playEffect("towel.mp3");
    play("2. FACE CLEAN .mp3");
    once(&ChefVoice::SoundTowel, 1.2f);
}

void ChefVoice::sprayLine()
{
    if (sprayLineLock)
        return;
    sprayLineLock = 1;
    play("4. SPRAY ON BOY .mp3");
    once(&ChefVoice::angry_sound, 1.0f);
}

void ChefVoice::expression_sound()
{
    // The mask leaves 0 to 3, so a draw of 2 plays "BOY EYE ROTATE 3.mp3".
    int n = static_cast<int>(arc4random() & 3) + 1;
    Audio::instance().playEffect("BOY EYE ROTATE " + std::to_string(n) + ".mp3");
}

void ChefVoice::SoundTowel(float) { toolSoundLock = 0; }

void ChefVoice::tool_vocal(float)
{
    lastToolLine = static_cast<int>(arc4random() % 2);
    play(kToolLines[lastToolLine]);
}

void ChefVoice::Appreciation_vocal(float)
{
    // Asked when the line is due, not when praiseMoment was called, so a pop-up closed within that
    // second gives a cap line. The 3 and 5 below have to match the list lengths, or lines are left
    // out or read past the end.
    if (sewingOpen_()) {
        lastPraiseLine = static_cast<int>(arc4random() % 3);
        play(kSewingLines[lastPraiseLine]);
    } else {
        lastPraiseLine = static_cast<int>(arc4random() % 5);
        play(kCapLines[lastPraiseLine]);
    }
}

void ChefVoice::sound_enable(float) { praiseLock = 0; }

void ChefVoice::idle_Expression(float) { queueFace(1, "idle"); }

void ChefVoice::lipsink(float)
{
    queueFace(1, "idle_Lipsing");
    play("EXTRA - BOY SPEAK.mp3");
    // From here on the repeating idle face is what runs, so stopIdle ends it and stopLipsink does
    // not.
    idleEvery(3.0f);
}

void ChefVoice::expression_reset(float) { expressionLock = 0; }

// Plays nothing, despite its name: it reopens sprayLine.
void ChefVoice::angry_sound(float) { sprayLineLock = 0; }

} // namespace plum
