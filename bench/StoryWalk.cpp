/*
 * Drives the harness through the scenes that storyScenes() lists, with a tap leading from one to
 * the next. Waiting, arriving and playing all step through the same private call, which hands the
 * caller's hook the current label, empty outside a scene's own play. A scene that does not come
 * stops the walk, with the reason left in `error`.
 */
#include "StoryWalk.h"

#include <cmath>

#include "StoryScenes.h"
#include "engine/input/Touch.h"

namespace bench {

StoryWalk::StoryWalk(plum::Harness& harness, Frame frame) : game(harness), frame_(std::move(frame)) {}

void StoryWalk::frame(const std::function<void()>& input) { frame_(playing_, input); }

void StoryWalk::wait(double seconds)
{
    // Seconds become whole frames at 60 a second: 0.3 is 18 frames, 7.2 is 432.
    for (long i = 0, n = std::lround(seconds * 60); i < n; ++i)
        frame([] {});
}

void StoryWalk::tap(float x, float y) { game.tap(x, y); }
void StoryWalk::down(float x, float y) { game.down(x, y); }
void StoryWalk::up(float x, float y) { game.up(x, y); }

void StoryWalk::playing(const std::string& what, int frames, const std::function<void(int)>& input)
{
    playing_ = what;
    for (int i = 0; i < frames; ++i)
        frame([&] { input(i); });
    playing_.clear();
}

bool StoryWalk::arrive(const std::string& scene, double limit, double settle)
{
    // The limit counts frames, not clock time, so a slow machine gets as many as a fast one.
    for (double t = 0; game.sceneName() != scene; t += 1.0 / 60) {
        if (t > limit) {
            error = "expected " + scene + ", found " + game.sceneName();
            return false;
        }
        frame([] {});
    }
    wait(settle);
    return true;
}

bool StoryWalk::play()
{
    for (const StoryScene& scene : storyScenes()) {
        if (!arrive(scene.name, 3, scene.settle))
            return false;
        scene.play(*this);
        if (scene.next.x > 0)
            tap(scene.next.x, scene.next.y);
    }
    game.key(engine::kKeyBack); // the winner's room to the level select,
    if (!arrive("LevelScreen", 3, 1.6))
        return false;
    game.key(engine::kKeyBack);        // and on to the title
    return arrive("MainScreen", 3, 2); // at rest before anything is counted
}

} // namespace bench
