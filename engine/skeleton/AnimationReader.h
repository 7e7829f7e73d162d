#pragma once
// Reads one animation of a rig against the bones, slots and pictures already read.
#include <string>

#include "engine/skeleton/RigJson.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// A picture of the rig by name, or -1 for null; throws rig::RigError for a name it lacks.
int readPicture(const SkeletonData& data, const rig::Json& value, const std::string& what);

class AnimationReader {
public:
    explicit AnimationReader(const SkeletonData& data) : data_(data) {}
    // Throws rig::RigError with the reason.
    Animation read(const std::string& name, const rig::Json& json) const;

private:
    void readBones(Animation& animation, const rig::Json& json) const;
    void readSlots(Animation& animation, const rig::Json& json) const;
    BoneChannel readBoneChannel(int bone, const std::string& kind, const rig::Json& keys) const;
    SlotChannel readSlotChannel(int slot, const rig::Json& keys) const;

    const SkeletonData& data_;
};

} // namespace engine
