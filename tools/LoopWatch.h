#pragma once
// Watches a run for what must never happen, whatever the touches: a looped effect that still
// plays once the scene it was started under is gone, and an asset, bone or animation asked
// for and missing. Feed it the trace events of every command, in order.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "tools/Harness.h"

namespace engine {
class Scene;
}

namespace plum {

class LoopWatch {
public:
    explicit LoopWatch(const Harness& game) : game_(game) {}
    // Looks at the events of one command and at the scene that runs after it.
    void after(const std::vector<engine::TraceEvent>& events);
    // One sentence per fault, in the order they were seen.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    void take(const engine::TraceEvent& event);
    void sceneGone(const std::string& successor);

    const Harness& game_;
    std::map<int, std::string> loops_;       // playing or paused loops, by effect id
    int lastId_ = 0;                         // the highest effect id seen so far
    int boundary_ = -1;                      // loops up to this id must end with the leaving scene; -1: none leaves
    const engine::Scene* settled_ = nullptr; // compared, never followed: it may be gone
    std::string settledName_, leavingName_;
    std::vector<std::string> faults_;
};

} // namespace plum
