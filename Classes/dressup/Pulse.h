#pragma once
// The beat of the dress-up room's buttons and icons.
#include "engine/actions/Actions.h"
#include "services/Globals.h"

namespace plum {

// Scale to `low` times designScale and back, then rest: forever.
inline engine::Handle<engine::Action> pulse(float low, float down, float up, float rest)
{
    engine::ActionList steps{engine::scaleTo(down, low * designScale()), engine::scaleTo(up, designScale())};
    if (rest > 0)
        steps.push_back(engine::delayTime(rest));
    return engine::repeatForever(engine::sequence(steps));
}

} // namespace plum
