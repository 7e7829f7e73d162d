#pragma once
// Tobi's voice lines and faces in level 1: the praise after a tool, the lines of the sewing
// and the cap list, the towel and spray lines, and the faces queued on his head. Each line
// has a lock so that a drag, which calls it every move, says it once.
#include <functional>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonNode.h"

namespace plum {

class ChefVoice {
public:
    // `host` runs the timers; `sewingOpen` tells which praise list is read.
    void attach(engine::Node* host, std::function<bool()> sewingOpen);
    // The head the faces play on; it must be set before the first face is queued.
    void setHead(engine::SkeletonNode* head) { chef_ = head; }

    // Queues a face on a track of his head, after what plays there.
    void queueFace(int track, const char* name, bool loop = false);
    // The idle face, every `interval` seconds or once after `delay`; stopIdle ends both.
    void idleEvery(float interval);
    void idleIn(float delay);
    void stopIdle();
    // The idle chatter, once after `delay`; stopLipsink takes it back.
    void lipsinkIn(float delay);
    void stopLipsink();
    // A tool's praise line after `delay` seconds.
    void toolLineIn(float delay);
    // A praise line a second on, then none for three seconds.
    void praiseMoment();
    // True once until the expression is released: a drag's face starts once.
    bool takeExpression();
    void releaseExpression() { expressionLock = 0; }
    void releaseExpressionIn(float delay);
    // The towel's rub and its line, at most every 1.2 s.
    void towel();
    // The spray's protest, at most every second.
    void sprayLine();
    // One of his four eye-roll sounds.
    void expression_sound();

    // Timers of the level.
    void SoundTowel(float dt);
    void tool_vocal(float dt);
    void Appreciation_vocal(float dt);
    void sound_enable(float dt);
    void idle_Expression(float dt);
    void lipsink(float dt);
    void expression_reset(float dt);
    void angry_sound(float dt);

    unsigned toolSoundId = 0; // the towel's or the spray's loop, stopped on release
    int praiseLock = 0, toolSoundLock = 0, expressionLock = 0, sprayLineLock = 0;
    int lastToolLine = 0, lastPraiseLine = 0;

private:
    void once(void (ChefVoice::*timer)(float), float delay);

    engine::Node* host_ = nullptr;
    engine::SkeletonNode* chef_ = nullptr;
    std::function<bool()> sewingOpen_;
};

} // namespace plum
