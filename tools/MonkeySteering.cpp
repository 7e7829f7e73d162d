// The random player's way to a place: through the screens by the touches and keys a child
// would use, so that the way there is part of the script.
#include <array>
#include <cstdio>

#include "engine/scene/Director.h"
#include "screens/LevelScreen.h"
#include "tools/Monkey.h"

namespace plum {

using engine::Vec2;

namespace {
constexpr std::array<const char*, 8> kLevels = {"Phase1_chefCleaning",
                                                "Phase2_fruitsColllection",
                                                "phase3",
                                                "Phase4_fruitCuttiing",
                                                "Phase5_cakeDecoration",
                                                "phase7",
                                                "Phase9_PizzaMaker",
                                                "phase10"};
// Unsqueezed screen points: the title's Play, the level select's paging and its picture.
constexpr Vec2 kPlay{484, 138}, kNextLevel{711, 556}, kPreviousLevel{63, 556}, kLevelPicture{384, 556};
constexpr int kSteps = 80; // commands a way may take before the player gives up on it

int levelOf(Place place) { return static_cast<int>(place) - static_cast<int>(Place::Level1) + 1; }

// The level whose picture the level select shows, 0 elsewhere.
int shownLevel()
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene || scene->getChildren().empty())
        return 0;
    auto* screen = dynamic_cast<LevelScreen*>(scene->getChildren().front().get());
    return screen && screen->levelPicture ? screen->levelPicture->getTag() : 0;
}
} // namespace

std::string sceneOf(Place place)
{
    if (place == Place::Title)
        return "MainScreen";
    if (place == Place::LevelSelect)
        return "LevelScreen";
    return kLevels[levelOf(place) - 1];
}

// A squeezed scene (a banner report) shows its points lower: map them as it does.
Vec2 Monkey::onScreen(Vec2 design) const
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    return scene ? scene->convertToWorldSpace(design) : design;
}

void Monkey::tapScreen(Vec2 point)
{
    Vec2 at = onScreen(point);
    char down[64], up[64];
    std::snprintf(down, sizeof down, "down %.1f %.1f", at.x, at.y);
    std::snprintf(up, sizeof up, "up %.1f %.1f", at.x, at.y);
    send(down);
    send(up);
}

void Monkey::settle()
{
    for (int f = 0; f < static_cast<int>(fingers_.size()); ++f)
        if (fingers_[f]) {
            fingers_[f].reset();
            send("cancel " + std::to_string(f));
        }
    if (background_) {
        background_ = false;
        send("foreground");
    }
    send("java ScaleMyView 99"); // the banner is gone: scenes at their full height
    for (int i = 0; i < 20 && (Navigation::isChanging() || game_.sceneName() == "TransitionRoundFade"); ++i)
        send("wait 0.25");
    send("wait 0.6"); // the squeeze's relaxing
}

// One move towards the place from wherever the game stands.
void Monkey::steerStep(Place place)
{
    std::string here = game_.sceneName();
    if (here == "MainScreen") {
        tapScreen(kPlay);
        send("wait 1.5");
    } else if (here == "LevelScreen") {
        if (place == Place::Title) {
            send("key 6");
            send("wait 1.3");
        } else if (shownLevel() != levelOf(place)) {
            tapScreen(shownLevel() < levelOf(place) ? kNextLevel : kPreviousLevel);
            send("wait 0.35");
        } else {
            tapScreen(kLevelPicture);
            send("wait 1.3");
        }
    } else if (here == "SplashScreen" || here == "TransitionRoundFade" || here.empty()) {
        send("wait 0.5");
    } else {
        send("key 6"); // a level: back to the level select
        send("wait 1.3");
    }
}

bool Monkey::steerTo(Place place)
{
    std::string goal = sceneOf(place);
    long start = played_;
    settle();
    while (game_.sceneName() != goal && played_ - start < kSteps) {
        steerStep(place);
    }
    return game_.sceneName() == goal;
}

} // namespace plum
