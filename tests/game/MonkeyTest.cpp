// The seeded random player over every screen under the sanitizers, and what must still work
// after it: a tool level, a decoration level and the dress-up room finished by touches in the
// same run. The touches that finish them are the level part of their driver scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CleaningPlay.h"
#include "cleaning/phase3.h"
#include "decoration/Phase9_PizzaMaker.h"
#include "dressup/phase10.h"
#include "engine/audio/Audio.h"
#include "services/PictureCapture.h"
#include "tools/Monkey.h"

using plum::Monkey;
using plum::Place;

namespace {
constexpr long kStretch = 660; // commands: sixty a screen, seconds under the sanitizers
const char* const kScreens[] = {"SplashScreen",
                                "MainScreen",
                                "LevelScreen",
                                "Phase1_chefCleaning",
                                "Phase2_fruitsColllection",
                                "phase3",
                                "Phase4_fruitCuttiing",
                                "Phase5_cakeDecoration",
                                "phase7",
                                "Phase9_PizzaMaker",
                                "phase10"};

// The lines of a driver script after the tap on the level select's picture, less its shots,
// up to the next arrow that would leave the finished level.
std::vector<std::string> levelPart(const std::string& script)
{
    std::ifstream in(std::string(PLUM_SOURCE_DIR) + "/tests/game/drive/" + script);
    std::vector<std::string> lines;
    bool inLevel = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "down 704 950")
            break;
        if (inLevel && line.rfind("shot ", 0) != 0)
            lines.push_back(line);
        inLevel = inLevel || line == "up 384 556";
    }
    return lines;
}

// From the level select into a fresh level, then its script's touches.
void finish(Monkey& monkey, Place place, const std::string& script)
{
    monkey.settle();
    ASSERT_TRUE(monkey.steerTo(Place::LevelSelect));
    ASSERT_TRUE(monkey.steerTo(place)) << "could not reach " << plum::sceneOf(place);
    auto lines = levelPart(script);
    ASSERT_GT(lines.size(), 10u) << script;
    for (const std::string& line : lines)
        monkey.send(line);
}

std::string faults(const Monkey& monkey)
{
    std::string out;
    for (const std::string& fault : monkey.watch().faults())
        out += fault + "\n";
    return out;
}
} // namespace

TEST(Monkey, RandomPlayOverEveryScreenLeavesNoLoopAndTheLevelsCanStillBeFinished)
{
    plum::HarnessOptions options;
    options.seed = 3;
    plum::Harness game(options);
    Monkey monkey(game, 3);
    monkey.play(kStretch);
    for (const char* screen : kScreens)
        EXPECT_GT(monkey.perScene().count(screen) ? monkey.perScene().at(screen) : 0, 20) << screen;
    EXPECT_EQ(faults(monkey), "");

    finish(monkey, Place::Level3, "kitchen-to-the-end.txt");
    auto& kitchen = test::layerOf<plum::phase3>();
    for (int task = 1; task <= 5; ++task)
        EXPECT_TRUE(kitchen.taskDone[task]) << "kitchen task " << task;

    finish(monkey, Place::Level7, "pizza-to-the-end.txt");
    auto& pizza = test::layerOf<plum::Phase9_PizzaMaker>();
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(pizza.categoryDone[k], 3) << "pizza category " << k;

    std::filesystem::remove(game.dataDir() + "/" + plum::kSavedPicture);
    finish(monkey, Place::Level8, "dressup-to-the-end.txt");
    auto& room = test::layerOf<plum::phase10>();
    for (int c = 0; c < plum::kCategoryCount; ++c)
        EXPECT_NE(room.outfit.worn(static_cast<plum::Category>(c)), 0) << "garment " << c;
    EXPECT_TRUE(room.finale->finalMenu->isVisible());
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() + "/" + plum::kSavedPicture)) << "the share saved him";
    EXPECT_EQ(faults(monkey), "");
}

// The watch itself: a loop started under the title and left playing is seen once the level
// select runs alone; one stopped before the change is not.
TEST(Monkey, TheWatchSeesALoopThatOutlivesItsScene)
{
    for (bool stopped : {false, true}) {
        plum::Harness game;
        Monkey monkey(game, 1);
        monkey.send("wait 3.5");
        ASSERT_EQ(game.sceneName(), "MainScreen");
        unsigned id = engine::Audio::instance().playEffect("shock.mp3", true);
        if (stopped)
            engine::Audio::instance().stopEffect(id);
        for (const char* line : {"down 484 138", "up 484 138", "wait 3"})
            monkey.send(line);
        ASSERT_EQ(game.sceneName(), "LevelScreen");
        EXPECT_EQ(faults(monkey).find("loop shock.mp3") != std::string::npos, !stopped) << faults(monkey);
    }
}
