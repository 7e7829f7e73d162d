#include "decoration/Phase5_cakeDecoration.h"

namespace plum {

namespace {
const PhaseSetup kSetup{
    .level = 5,
    .className = "Phase5_cakeDecoration",
    .background = "Ph5_BG_i-pad.png",
    .storyPicture = "Story_5.png",
    .storyLine = "TIME TO GARNUISH AND DECORATE THE CAKE TO GET MORE POINTS .mp3",
    .startLine = "TIME TO DECORATE THE CAKE.mp3",
    .stopEffectsBeforeStory = true,
    .window = engine::Vec2{189, 854},
    .panelSlot = &setting5,
    .panelZ = 500,
    .particleLayers = 1,
    .particleZ = 500,
    .backArrow = engine::Vec2{150, 930},
    .nextArrow = engine::Vec2{704, 930},
    .storyOffset = true,
    .overBackground = "Ph5_BG_i-pad.png",
    .raised = true,
};
} // namespace

engine::Handle<engine::Scene> Phase5_cakeDecoration::scene() { return engine::sceneWith<Phase5_cakeDecoration>(); }

engine::Handle<Phase5_cakeDecoration> Phase5_cakeDecoration::create()
{
    return engine::createInitialised<Phase5_cakeDecoration>();
}

bool Phase5_cakeDecoration::init()
{
    if (!beginFrame(kSetup))
        return false;
    buildStandardFrame();
    endFrame();
    return true;
}

} // namespace plum
