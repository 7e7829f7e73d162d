#include "dressup/phase10.h"

namespace plum {

namespace {
const PhaseSetup kSetup{
    .level = 8,
    .className = "phase10",
    .background = "phase10_i-pad-].png",
    .storyPicture = "Story_10.png",
    .storyLine = "HEY HE IS THE WINNER OF THE COMPETITION SO NEED TO DRESS HIM UP .mp3",
    .startLine = "TIME TO GET READY.mp3",
    .stopEffectsBeforeStory = false,
    .window = engine::Vec2{184, 904},
    .panelSlot = &Setting10,
    .panelZ = 500,
    .particleLayers = 1,
    .particleZ = 200,
    .backArrow = engine::Vec2{600, 950},
    .nextArrow = std::nullopt,
    .storyOffset = false,
};
} // namespace

engine::Handle<engine::Scene> phase10::scene() { return engine::sceneWith<phase10>(); }

engine::Handle<phase10> phase10::create() { return engine::createInitialised<phase10>(); }

bool phase10::init()
{
    if (!beginFrame(kSetup))
        return false;
    buildStandardFrame();
    endFrame();
    return true;
}

} // namespace plum
