/*
 * Holds a rig's current pose and derives from it where bones and pictures lie. The constructor
 * ties each bone to its data, copies the set-up pose and computes the world transforms. Later
 * changes to local values reach the world transforms, and so bounds, only through updateWorld.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {

Affine poseTransform(float x, float y, float degrees, float scaleX, float scaleY)
{
    float radians = degreesToRadians(degrees);
    // At 90 degrees c = 0 and s = 1, so with scale 1 the x axis becomes (0, -1): it points down, a
    // clockwise turn.
    float c = std::cos(radians), s = std::sin(radians);
    // Clockwise in a y-up space, as Node turns.
    return {c * scaleX, -s * scaleX, s * scaleY, c * scaleY, x, y};
}

float Bone::worldScaleX() const { return std::hypot(world.a, world.b); }

// A mirror shows in the sign of y alone, since worldScaleX is a length: a bone scaled (-1, 1)
// reads as x 1, y -1 and half a turn.
float Bone::worldScaleY() const
{
    float y = std::hypot(world.c, world.d);
    return world.determinant() < 0 ? -y : y;
}

// The result lies within -180 to 180, so a bone turned by 270 reads as -90.
float Bone::worldRotation() const { return std::atan2(-world.b, world.a) * 180.0f / kPi; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data))
{
    if (!data_)
        return;
    bones_.resize(data_->bones.size());
    // These pointers must be set before the set-up pose is copied through them; data_ keeps their
    // targets alive.
    for (size_t i = 0; i < bones_.size(); ++i)
        bones_[i].data = &data_->bones[i];
    slotPictures_.resize(data_->slots.size());
    setToSetupPose();
    updateWorld();
}

const Bone* Skeleton::findBone(const std::string& name) const
{
    int i = data_ ? data_->findBone(name) : -1;
    return i < 0 ? nullptr : &bones_[i];
}

void Skeleton::setToSetupPose()
{
    for (Bone& bone : bones_) {
        const BoneData& setup = *bone.data;
        bone.x = setup.x;
        bone.y = setup.y;
        bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX;
        bone.scaleY = setup.scaleY;
    }
    for (size_t i = 0; i < slotPictures_.size(); ++i)
        slotPictures_[i] = data_->slots[i].picture;
}

void Skeleton::updateWorld()
{
    for (Bone& bone : bones_) {
        Affine local = poseTransform(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        int parent = bone.data->parent;
        // The parent's transform is already this pass's, because a parent stands earlier in the
        // list. With a parent at x 10 and a child at x 5, both unturned and unscaled, the child
        // lands at 15.
        bone.world = parent < 0 ? local : bones_[parent].world * local;
    }
}

Rect Skeleton::bounds() const
{
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < slotPictures_.size(); ++i) {
        if (slotPictures_[i] < 0)
            continue;
        const Affine& world = bones_[data_->slots[i].bone].world;
        for (Vec2 corner : data_->pictures[slotPictures_[i]].corners) {
            Vec2 p = world.apply(corner);
            // The first corner sets the box outright; otherwise the starting zeros would stretch
            // it to the origin.
            x0 = any ? std::min(x0, p.x) : p.x;
            x1 = any ? std::max(x1, p.x) : p.x;
            y0 = any ? std::min(y0, p.y) : p.y;
            y1 = any ? std::max(y1, p.y) : p.y;
            any = true;
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine
