#pragma once
// The pose of one rig: each bone's local values and world transform, and the picture each
// slot shows. "World" here is the skeleton node's own space.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Translate, then turn clockwise, then scale: the bone's (or picture's) map to its parent.
Affine poseTransform(float x, float y, float degrees, float scaleX, float scaleY);

class Bone {
public:
    const BoneData* data = nullptr;
    // Local pose, relative to the parent bone.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Bone space to the node's space, as of the last update.
    Affine world;

    const std::string& name() const { return data->name; }
    float worldX() const { return world.tx; }
    float worldY() const { return world.ty; }
    // Lengths of the bone's axes in the node's space; y turns negative in a mirrored bone.
    float worldScaleX() const;
    float worldScaleY() const;
    // Degrees clockwise of the bone's x axis.
    float worldRotation() const;
};

class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData* data() const { return data_.get(); }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    Bone& bone(int i) { return bones_[i]; }
    const Bone* findBone(const std::string& name) const;
    // The picture a slot shows, or -1.
    int picture(int slot) const { return slotPictures_[slot]; }
    void setPicture(int slot, int picture) { slotPictures_[slot] = picture; }

    void setToSetupPose();
    // Recomputes every bone's world transform from the local poses, parents first.
    void updateWorld();
    // The box of the shown pictures in the node's space (empty at the origin when none).
    Rect bounds() const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<int> slotPictures_;
};

} // namespace engine
