#pragma once
// The scenes of the story in the order a child meets them, each with what is played there.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bench {

class StoryWalk;

struct StoryScene {
    std::string name;  // the class of the scene's layer
    double settle = 0; // seconds after it comes before it is touched (a level's story card)
    std::function<void(StoryWalk&)> play;
    engine::Vec2 next; // the tap that leads on; (0, 0) where the story ends
};

const std::vector<StoryScene>& storyScenes();

// Frames of each scene's own play: what the frame figures are measured over.
inline constexpr int kPlayFrames = 180;

} // namespace bench
