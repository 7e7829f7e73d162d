#include "StoryScenes.h"

#include <cmath>

#include "StoryWalk.h"

namespace bench {
namespace {

// From `a` to `b` and back, `step` units a frame: where a finger is at frame i.
float sweep(float a, float b, float step, int i)
{
    float span = std::fabs(b - a), at = std::fmod(step * float(i), 2 * span);
    float along = at < span ? at : 2 * span - at;
    return a < b ? a + along : a - along;
}

// Holds a tool picked up at `pick` and scrubs it by 6 units a frame over `target`.
void scrub(StoryWalk& w, const std::string& scene, engine::Vec2 pick, engine::Vec2 target)
{
    w.down(pick.x, pick.y);
    w.playing(scene, kPlayFrames, [&](int i) { w.game.move(target.x + float(i % 2) * 6, target.y); });
    w.up(target.x, target.y);
}

void title(StoryWalk& w)
{
    w.playing("MainScreen", kPlayFrames, [](int) {}); // the title plays by itself
}

void levelSelect(StoryWalk& w)
{
    for (int i = 0; i < 7; ++i) { // back to level 1's picture, wherever the last story left it
        w.tap(63, 556);
        w.wait(0.3);
    }
    w.playing("LevelScreen", kPlayFrames, [&](int i) { // paging on and back, ending on level 1
        if (i % 30 == 0)
            w.tap(i % 60 == 0 ? 711 : 63, 556);
    });
    w.wait(0.3);
}

void fruit(StoryWalk& w)
{
    w.wait(4.6);      // the spoken countdown
    w.down(385, 400); // Tobi by his apron, chasing what falls
    w.playing("Phase2_fruitsColllection", kPlayFrames, [&](int i) { w.game.move(sweep(385, 100, 8, i), 400); });
    w.up(385, 400);
}

void vegetables(StoryWalk& w)
{
    w.down(250, 512); // the tutorial's cut
    for (float x = 260; x <= 390; x += 10) {
        w.game.move(x, 512);
        w.wait(1.0 / 60);
    }
    w.up(390, 512);
    w.wait(7); // its countdown
    w.down(384, 60);
    w.playing("Phase4_fruitCuttiing", kPlayFrames, [&](int i) {
        w.game.move(sweep(20, 748, 40, i), sweep(200, 800, 15, i)); // a blade zigzagging
    });
    w.up(384, 500);
}

void cake(StoryWalk& w)
{
    w.tap(111, 144); // the pink brush
    w.wait(1.2);
    w.down(110, 424);
    w.playing("Phase5_cakeDecoration", kPlayFrames, [&](int i) { w.game.move(sweep(90, 350, 20, i), 514); });
    w.playing(kPaintMove, kPlayFrames, [&](int i) { w.game.move(i % 2 ? 100 : 300, 620); });
    w.up(100, 620);
}

void pizza(StoryWalk& w)
{
    w.tap(118, 144); // the sauce tray
    w.wait(0.3);
    w.playing("Phase9_PizzaMaker", kPlayFrames, [&](int i) { // pieces flying onto the pizza
        const engine::Vec2 trays[] = {{253, 144}, {388, 144}, {118, 144}};
        const engine::Vec2 items[] = {{55, 707}, {55, 580}, {55, 823}};
        int k = i / 60 % 3;
        if (i % 60 == 0)
            w.tap(trays[k].x, trays[k].y);
        else if (i % 60 == 20)
            w.tap(items[k].x, items[k].y);
    });
}

void dressUp(StoryWalk& w)
{
    w.playing("phase10", kPlayFrames, [&](int i) { // a category, a garment of it, and it flies on
        const engine::Vec2 picks[] = {{745, 480}, {630, 600}, {522, 370}};
        engine::Vec2 pick = picks[i / 90 % 3];
        if (i % 90 == 0)
            w.tap(72, pick.x);
        else if (i % 90 == 65) // the list has come out
            w.tap(710, pick.y);
    });
    w.wait(1);
    w.tap(700, 950); // done: the winner
    w.wait(1);
    w.tap(178, 960); // the picture saved and shared
    w.wait(0.5);
}

} // namespace

const std::vector<StoryScene>& storyScenes()
{
    using engine::Vec2;
    auto cleaning = [](const char* scene, Vec2 pick, Vec2 target) {
        return [=](StoryWalk& w) { scrub(w, scene, pick, target); };
    };
    constexpr double kCard = 7.2; // a level's story card takes every tap until then
    static const std::vector<StoryScene> scenes = {
        {"MainScreen", 1.5, title, {484, 138}},
        {"LevelScreen", 1.2, levelSelect, {384, 556}},
        {"Phase1_chefCleaning", kCard, cleaning("Phase1_chefCleaning", {75, 640}, {322, 380}), {704, 900}},
        {"Phase2_fruitsColllection", kCard, fruit, {704, 950}},
        {"phase3", kCard, cleaning("phase3", {70, 699}, {253, 271}), {704, 950}},
        {"Phase4_fruitCuttiing", kCard, vegetables, {704, 950}},
        {"Phase5_cakeDecoration", kCard, cake, {704, 974}},
        {"phase7", kCard, cleaning("phase7", {59, 260}, {549, 155}), {704, 950}},
        {"Phase9_PizzaMaker", kCard, pizza, {704, 974}},
        {"phase10", kCard, dressUp, {0, 0}},
    };
    return scenes;
}

} // namespace bench
