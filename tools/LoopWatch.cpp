#include "tools/LoopWatch.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

namespace plum {

void LoopWatch::take(const engine::TraceEvent& event)
{
    if (event.kind == "effect") {
        lastId_ = std::max(lastId_, event.id);
        if (event.loop == 1)
            loops_[event.id] = event.name;
    } else if (event.kind == "stop") {
        loops_.erase(event.id);
    } else if (event.kind == "missing") {
        faults_.push_back("missing: " + event.name);
    }
}

// Every loop started before the change was asked for belongs to a scene that is gone now.
void LoopWatch::sceneGone(const std::string& successor)
{
    for (auto it = loops_.begin(); it != loops_.end() && it->first <= boundary_;) {
        faults_.push_back("loop " + it->second + " (" + std::to_string(it->first) + ") still plays after " +
                          leavingName_ + " gave way to " + successor);
        it = loops_.erase(it);
    }
}

void LoopWatch::after(const std::vector<engine::TraceEvent>& events)
{
    int before = lastId_;
    for (const auto& event : events)
        take(event);
    engine::Scene* running = engine::Director::instance().runningScene();
    if (!settled_) {
        settled_ = running;
        settledName_ = game_.sceneName();
        return;
    }
    if (running == settled_)
        return;
    // The change began during this command: what started before it is the old scene's.
    if (boundary_ < 0) {
        boundary_ = before;
        leavingName_ = settledName_;
    }
    if (dynamic_cast<engine::TransitionScene*>(running))
        return;
    settledName_ = game_.sceneName();
    sceneGone(settledName_);
    settled_ = running;
    boundary_ = -1;
}

} // namespace plum
