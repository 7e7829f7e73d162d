#include "arcade/Phase2_fruitsColllection.h"

namespace plum {

namespace {
const PhaseSetup kSetup{
    .level = 2,
    .className = "Phase2_fruitsColllection",
    .background = "Ph2_BG_i-pad.png",
    .storyPicture = "Story_2.png",
    .storyLine = "he needs to collect fruits and vegetables for the competition.mp3",
    .startLine = "TIME TO COLLECT VEGETABLES AND FRUITS .mp3",
    .stopEffectsBeforeStory = false,
    .window = engine::Vec2{184, 894},
    .panelSlot = &Setting2,
    .panelZ = 500,
    .particleLayers = 2,
    .particleZ = 200,
    .backArrow = engine::Vec2{150, 950},
    .nextArrow = engine::Vec2{704, 950},
    .storyOffset = true,
};
} // namespace

engine::Handle<engine::Scene> Phase2_fruitsColllection::scene()
{
    return engine::sceneWith<Phase2_fruitsColllection>();
}

engine::Handle<Phase2_fruitsColllection> Phase2_fruitsColllection::create()
{
    return engine::createInitialised<Phase2_fruitsColllection>();
}

bool Phase2_fruitsColllection::init()
{
    if (!beginFrame(kSetup))
        return false;
    buildStandardFrame();
    endFrame();
    return true;
}

} // namespace plum
