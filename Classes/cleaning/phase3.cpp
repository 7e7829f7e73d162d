#include "cleaning/phase3.h"

namespace plum {

namespace {
const PhaseSetup kSetup{
    .level = 3,
    .className = "phase3",
    .background = "phase3_i-pad.png",
    .storyPicture = "Story_3.png",
    .storyLine = "HE NEEDS TO CLEAN THE COOKING AREA FIRST.mp3",
    .startLine = "TIME TO CLEAN THE DIRTY KITCHEN.mp3",
    .stopEffectsBeforeStory = true,
    .window = std::nullopt,
    .panelSlot = &Setting3,
    .panelZ = 500,
    .particleLayers = 3,
    .particleZ = 200,
    .backArrow = engine::Vec2{150, 950},
    .nextArrow = engine::Vec2{704, 950},
    .storyOffset = true,
};
} // namespace

engine::Handle<engine::Scene> phase3::scene() { return engine::sceneWith<phase3>(); }

engine::Handle<phase3> phase3::create() { return engine::createInitialised<phase3>(); }

bool phase3::init()
{
    if (!beginFrame(kSetup))
        return false;
    buildStandardFrame();
    endFrame();
    return true;
}

} // namespace plum
