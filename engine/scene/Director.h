#pragma once
// Runs one scene at a time on a design window of fixed size, a frame at a time.
#include <functional>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class FramePictures;
class Renderer;

class Director {
public:
    static Director& instance();

    Size winSize() const { return design_; }
    void setDesignSize(Size size) { design_ = size; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }

    void runWithScene(Handle<Scene> scene);
    void replaceScene(Handle<Scene> scene);
    void pushScene(Handle<Scene> scene);
    Scene* runningScene() const { return running_.get(); }
    Scene* nextScene() const { return next_.get(); }
    bool isSendCleanupToScene() const { return sendCleanup_; }

    // One frame: timers and actions advance by dt (a long stall counts as one short step),
    // then a scene asked for takes over.
    void step(double dt);
    void draw(Renderer& renderer);
    // What draw() does before it visits the scene: the walk of what it will draw, a fade's
    // letting go of the scene it has hidden, and the decodings handed to the workers.
    static FramePictures prepare(Node& scene, Renderer& renderer);
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    long frames() const { return frames_; }
    void end(); // drops every scene, timer, action and listener

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    EventDispatcher& events() { return events_; }

    // Hooks for what the game adds to a scene change (banner scaling); each runs after the
    // engine's own step with the scene that will run.
    std::function<void(Scene*)> afterReplace;
    std::function<void(Scene*)> afterPushOrPop;

    // The longest step a frame may take, in seconds.
    static constexpr double kMaxStep = 0.1;

private:
    Director();
    void setNextScene();

    Size design_{768, 1024};
    double interval_ = 1.0 / 60;
    ActionManager actions_;
    Scheduler scheduler_;
    EventDispatcher events_;
    std::vector<Handle<Scene>> stack_;
    Handle<Scene> running_;
    Handle<Scene> next_;
    bool sendCleanup_ = true;
    bool releaseUnshown_ = false; // after the next draw: a new scene has taken over
    bool paused_ = false;
    double time_ = 0;
    long frames_ = 0;
};

} // namespace engine
