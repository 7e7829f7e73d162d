#pragma once
// The sound of a stroke: while the tool is over the cake, the picked item's sound starts at
// most once every 2 s; off the cake, or at a release, it stops.
#include "engine/scene/Node.h"

namespace plum {

class StrokeSound {
public:
    // `timers`: the node whose clock re-opens the lock.
    explicit StrokeSound(engine::Node& timers) : timers_(timers) {}

    // A move: `onCake` whether the tool's box meets the cake's; `item` the picked item's tag.
    void soundTest(bool onCake, int item);
    // The picked item's sound: brush colours, cream colours and patterns each have one.
    void ColorSFX(int item);
    // The lock opens again.
    void ResetSFX(float dt);
    // The sound playing now stops.
    void stop();

    unsigned strokeSoundId = 0;
    int strokeSoundLock = 0;

private:
    engine::Node& timers_;
};

} // namespace plum
