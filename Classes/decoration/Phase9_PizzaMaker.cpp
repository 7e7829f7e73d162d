#include "decoration/Phase9_PizzaMaker.h"

namespace plum {

namespace {
const PhaseSetup kSetup{
    .level = 7,
    .className = "Phase9_PizzaMaker",
    .background = "phase9_i-pad.png",
    .storyPicture = "Story_9.png",
    .storyLine = "THE PIZZA LOOKS AMAZING BUT NEED TO GARNISH AND DECORATE IT.mp3",
    .startLine = "TIME TO GARNISH THE PIZZA.mp3",
    .stopEffectsBeforeStory = false,
    .window = engine::Vec2{184, 854},
    .panelSlot = &Setting9,
    .panelZ = 1000,
    .particleLayers = 1,
    .particleZ = 1001,
    .backArrow = engine::Vec2{150, 930},
    .nextArrow = engine::Vec2{704, 930},
    .storyOffset = true,
    .overBackground = "Ph5_BG_i-pad.png",
    .raised = true,
};
} // namespace

engine::Handle<engine::Scene> Phase9_PizzaMaker::scene() { return engine::sceneWith<Phase9_PizzaMaker>(); }

engine::Handle<Phase9_PizzaMaker> Phase9_PizzaMaker::create() { return engine::createInitialised<Phase9_PizzaMaker>(); }

bool Phase9_PizzaMaker::init()
{
    if (!beginFrame(kSetup))
        return false;
    buildStandardFrame();
    endFrame();
    return true;
}

} // namespace plum
