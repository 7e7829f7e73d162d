#include "cleaning/phase7.h"

namespace plum {

namespace {
const PhaseSetup kSetup{
    .level = 6,
    .className = "phase7",
    .background = "phase7_i-pad.png",
    .storyPicture = "Story_7.png",
    .storyLine = "AW THE OVEN IS BROKEN AND NEED TO FIX IT UP BEFORE COOKING.mp3",
    .startLine = "ow the oven needs repairing and cleaning.mp3",
    .stopEffectsBeforeStory = false,
    .window = engine::Vec2{194, 854},
    .panelSlot = &Setting7,
    .panelZ = 500,
    .particleLayers = 3,
    .particleZ = 200,
    .backArrow = engine::Vec2{150, 950},
    .nextArrow = engine::Vec2{704, 950},
    .storyOffset = true,
};
} // namespace

engine::Handle<engine::Scene> phase7::scene() { return engine::sceneWith<phase7>(); }

engine::Handle<phase7> phase7::create() { return engine::createInitialised<phase7>(); }

bool phase7::init()
{
    if (!beginFrame(kSetup))
        return false;
    buildStandardFrame();
    endFrame();
    return true;
}

} // namespace plum
