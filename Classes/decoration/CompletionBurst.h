#pragma once
// The decoration phases' ending: the fanfare, a phase-complete burst above everything and a
// next arrow that pulses for good. Each further ending adds another burst and another pulse.
#include "engine/scene/Node.h"

namespace plum {

void playCompletion(engine::Node& layer, engine::Node& nextArrow);

} // namespace plum
