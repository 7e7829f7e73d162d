#include "cleaning/Phase1_chefCleaning.h"

namespace plum {

namespace {
const PhaseSetup kSetup{
    .level = 1,
    .className = "Phase1_chefCleaning",
    .background = "Ph1_BG_i-pad.png",
    .storyPicture = "Story_1.png",
    .storyLine = "HE HAS TO WEAR A CLEAN UNIFORM BEFORE THE COMPETITION.mp3",
    .startLine = "aw you need to clean your self.mp3",
    .stopEffectsBeforeStory = false,
    .window = engine::Vec2{184, 904},
    .panelSlot = &Setting1,
    .panelZ = 500,
    .particleLayers = 3,
    .particleZ = 200,
    .backArrow = std::nullopt,
    .nextArrow = engine::Vec2{704, 900},
    .storyOffset = true,
};
} // namespace

engine::Handle<engine::Scene> Phase1_chefCleaning::scene() { return engine::sceneWith<Phase1_chefCleaning>(); }

engine::Handle<Phase1_chefCleaning> Phase1_chefCleaning::create()
{
    return engine::createInitialised<Phase1_chefCleaning>();
}

bool Phase1_chefCleaning::init()
{
    if (!beginFrame(kSetup))
        return false;
    buildStandardFrame();
    endFrame();
    return true;
}

} // namespace plum
