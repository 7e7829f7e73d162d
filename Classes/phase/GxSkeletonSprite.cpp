#include "phase/GxSkeletonSprite.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

namespace plum {

using namespace engine;

Handle<GxSkeletonSprite> GxSkeletonSprite::create(const char* file, SkeletonNode* skeleton)
{
    auto sprite = make<GxSkeletonSprite>();
    if (!sprite->initWithFile(file, skeleton))
        return nullptr;
    skeleton->addChild(sprite, 0);
    return sprite;
}

bool GxSkeletonSprite::initWithFile(const char* file, SkeletonNode* skeleton)
{
    if (!file) {
        logAssert("Invalid filename for sprite");
        platformLog(LogLevel::Error, "", "Invalid filename for sprite function:initWithFile");
        return false;
    }
    auto texture = TextureCache::instance().load(file);
    if (!texture || !skeleton)
        return false;
    skeletonNode = skeleton;
    scheduleUpdate();
    initWithTexture(texture);
    return true;
}

void GxSkeletonSprite::AttachBone(const char* name, float x, float y)
{
    bone = name ? skeletonNode->findBone(name) : nullptr;
    if (!bone) {
        logAssert("Argument must be non-NULL, Can not find Bone");
        platformLog(LogLevel::Error, "",
                    fmt::format("{} function:{} line:{}", "Classes/GxSkeletonSprite", "AttachBone", __LINE__));
    }
    boneNameCopy = name ? name : "";
    boneName = boneNameCopy.c_str();
    offsetX = x;
    offsetY = y;
}

void GxSkeletonSprite::SetOffsetPosition(float x, float y)
{
    offsetX = x;
    offsetY = y;
}

void GxSkeletonSprite::update(float)
{
    if (!boneName || !bone)
        return; // no bone to follow: it stays where it is
    if (followScaling)
        setScale(bone->worldScaleY() + offsetScaleY, bone->worldScaleX() + offsetScaleX);
    if (followPosition)
        setPosition(bone->worldX() + offsetX, bone->worldY() + offsetY);
}

} // namespace plum
