#pragma once
// The decoration chef's life beside the food: the idle chain every 18 s, the long idle with
// moving lips 30 s after the last touch, the wake-up at the next touch, the glance at a
// category tap and the happy jump or clap-and-dance after the player's work. Its timers run
// on the owning phase's scheduler and end with it. The busy flag is the global
// `isRunningAnimation`, so that a reaction never starts over another one.
#include "engine/skeleton/SkeletonNode.h"

namespace plum {

struct ChefSetup {
    // Cake: a touch during the long idle empties the tracks, so the chef holds his pose until
    // the next idle chain. Pizza: the long idle plays on to its end.
    bool clearTracksOnWakeUp;
};

class ChefReactions {
public:
    ChefReactions(engine::Node& owner, ChefSetup setup) : owner_(owner), setup_(setup) {}

    // The whole chef at `position`, added to `owner` at z 0, track 1 idle.
    engine::SkeletonNode* addChef(engine::Vec2 position);

    // Queues the idle glances on tracks 1 to 16.
    void CharacterAnimation();
    // The long idle: lips on track 1 and slow glances behind it.
    void LongTouchIdle();
    // The long idle when it is on, else one idle chain.
    void ResetAnimation();
    // Ends a reaction: the chef is free again.
    void Resetanimation();
    void jump();
    void clapping();
    void Dance();

    // The happy jump or clap-and-dance, when the chef is free.
    void chefReaction();
    // The glance at a category tap, when the chef is free.
    void menuTapReaction();
    // First steps of every touch that begins on the scene.
    void wakeUp();

    // Every 18 s after `firstDelay`; a chain already running keeps its rhythm.
    void startIdleChain(float firstDelay);
    void stopIdleChain();
    bool idleChainRunning() const;
    // The long idle 30 s from now, in place of any earlier arming.
    void armLongIdle();

    engine::SkeletonNode* chefSkeleton = nullptr;
    int isLongIdle = 0;

private:
    void after(const char* name, float delay, void (ChefReactions::*fn)());
    void queue(int firstTrack, std::initializer_list<const char*> names);
    engine::Node& owner_;
    ChefSetup setup_;
};

} // namespace plum
