#pragma once
// Tobi alive in the dress-up room: he breathes, idles, pulls a face when nobody touches the
// screen, talks a while after a touch, glances at what is put on him with a roll of the eyes,
// and praises it with a voice line and a sparkle. Its timers are its own and end with the
// room. Track 0 carries glances, faces and lips; track 1 the talk loop, idle and "up" looks.
#include <array>

#include "dressup/WardrobeList.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace plum {

class ChefLife : public engine::Node {
public:
    static engine::Handle<ChefLife> create();

    // The idle every 2.0 s and the breath every 2.5 s, from now.
    void start();
    // A touch begins: no idle face until a touch ends again.
    void touchBegan();
    // A touch ends: idle faces every 6.0 s from now, the lips 8.0 s after the first end.
    void touchEnded();
    // A put-on: the idle stops; praise and sparkle follow 0.4 s later, the glance next frame.
    void itemPutOn(Category c, float tapY);
    // An icon tap: the idle starts its 2.0 s count afresh.
    void restartIdle();
    // The glance by the height of a tapped thumbnail (or of the last touch).
    static const char* lookFor(float y);

    void idle_Expression(float dt);
    void Up_Expression(float dt);
    void Down_Expression(float dt);
    void Dont_interect_Expreesion(float dt);
    void lipsink(float dt);
    void expression_sound();
    void Breath(float dt);
    void Particle(float dt);
    void random_vocal();
    void Rand_sound_enable(float dt);

    int voiceCooldown = 0;
    engine::SkeletonNode* chefSkeleton = nullptr;
    engine::Sprite* chefBody = nullptr;
    engine::ParticleSystem* itemSparkle = nullptr;
    engine::ParticleSystem* bowSparkle = nullptr;
    std::array<WardrobeList*, kCategoryCount> lists{};
    const engine::Vec2* lastTouch = nullptr;

private:
    void queue(int track, const char* name);
    void idleEvery(float seconds);
};

} // namespace plum
