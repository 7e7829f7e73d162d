#pragma once
// Parses each chef skeleton once a run. The settings store keeps a registry of what is
// cached (flag and slot per atlas path, the next slot, and one text setting per registered
// atlas), which every launch clears. A registry entry counts only if this process filled
// that slot for that path: a registry left behind by a process that died cannot point a new
// run at an empty slot.
#include <memory>
#include <string>

namespace engine {
class SkeletonData;
}

namespace plum {

inline constexpr int kSkeletonSlots = 200; // slot 0 is never used

// Hands the cache to the engine's skeleton loading.
void installSkeletonDataCache();
// The launch's reset of the registry (before any skeleton exists).
void resetSkeletonRegistry();
// Empties the slots, as a new process starts with them (replays of a launch in one process).
void forgetCachedSkeletons();
// The cache's answer for one skeleton node.
std::shared_ptr<const engine::SkeletonData> cachedSkeletonData(const std::string& dataFile,
                                                               const std::string& atlasFile, float scale);

} // namespace plum
