#pragma once
// A picture that rides on one bone of the chef: every frame it takes the bone's position
// and scale (the axes crossed: x scale from the bone's y scale and y from x). Rotation is
// never taken.
#include "engine/scene/Sprite.h"

namespace engine {
class SkeletonNode;
class Bone;
} // namespace engine

namespace plum {

class GxSkeletonSprite : public engine::Sprite {
public:
    // A new sprite already added to the skeleton node, or null when the picture cannot be had.
    static engine::Handle<GxSkeletonSprite> create(const char* file, engine::SkeletonNode* skeleton);
    virtual bool initWithFile(const char* file, engine::SkeletonNode* skeleton);

    void AttachBone(const char* name, float x, float y);
    void CanUpdateScaling(bool on) { followScaling = on; }
    void CanUpdatePosition(bool on) { followPosition = on; }
    void CanUpdateRotation(bool on) { followRotation = on; }
    void SetOffsetPosition(float x, float y);
    void SetOffsetScaleX(float s) { offsetScaleX = s; }
    void SetOffsetScaleY(float s) { offsetScaleY = s; }
    engine::SkeletonNode* getSkeletonNode() const { return skeletonNode; }
    void update(float dt) override;

    engine::SkeletonNode* skeletonNode = nullptr;
    const char* boneName = nullptr;
    std::string boneNameCopy; // the bone is looked up once; the name is kept for the record
    const engine::Bone* bone = nullptr;
    float offsetX = 0, offsetY = 0;
    float offsetScaleX = 0, offsetScaleY = 0;
    bool followScaling = true, followPosition = true, followRotation = true;
};

} // namespace plum
