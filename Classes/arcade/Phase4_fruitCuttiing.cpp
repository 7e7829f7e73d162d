#include "arcade/Phase4_fruitCuttiing.h"

namespace plum {

namespace {
const PhaseSetup kSetup{
    .level = 4,
    .className = "Phase4_fruitCuttiing",
    .background = "Ph4_BG_i-pad.png",
    .storyPicture = "Story_4.png",
    .storyLine = "HEY THAT ROUND WAS SUCCESSFUL TIME TO COLLECT INGREDIENTS FOR THE NEXT ROUND .mp3",
    .startLine = "you need to saw your cutting skill.mp3",
    .stopEffectsBeforeStory = false,
    .window = std::nullopt,
    .panelSlot = &Setting4,
    .panelZ = 500,
    .particleLayers = 1,
    .particleZ = 200,
    .backArrow = engine::Vec2{150, 950},
    .nextArrow = engine::Vec2{704, 950},
    .storyOffset = true,
    .panelDrop = 60,
};
} // namespace

engine::Handle<engine::Scene> Phase4_fruitCuttiing::scene() { return engine::sceneWith<Phase4_fruitCuttiing>(); }

engine::Handle<Phase4_fruitCuttiing> Phase4_fruitCuttiing::create()
{
    return engine::createInitialised<Phase4_fruitCuttiing>();
}

bool Phase4_fruitCuttiing::init()
{
    if (!beginFrame(kSetup))
        return false;
    buildStandardFrame();
    endFrame();
    return true;
}

} // namespace plum
