/*
 * Makes a sprite that lives as a child of a skeleton node and follows one of its bones. create
 * loads the picture and adds the sprite to the skeleton; AttachBone then chooses the bone, and
 * update copies its placement each frame. Until a bone is found, update leaves the sprite alone.
 */
#include "phase/GxSkeletonSprite.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

namespace plum {

using namespace engine;

namespace {
// The engine's assertion line, then the platform's error line naming where it failed.
void assertFailed(const char* message, const char* function, int line)
{
    logAssert(message);
    platformLog(LogLevel::Error, "", fmt::format("{} function:{} line:{}", "Classes/GxSkeletonSprite", function, line));
}
} // namespace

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
        assertFailed("Invalid filename for sprite", "initWithFile", __LINE__);
        return false;
    }
    auto texture = TextureCache::instance().load(file);
    // Failing here makes create return null before anything is added to the skeleton.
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
    if (!bone)
        assertFailed("Argument must be non-NULL, Can not find Bone", "AttachBone", __LINE__);
    // boneName points into the sprite's own copy, so the caller's string may go away. A null name
    // becomes an empty string, and the null bone still stops update.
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
    // The offsets are added, not multiplied: a bone y scale of 1 with offsetScaleX at -0.2 gives
    // an x scale of 0.8.
    if (followScaling)
        setScale(bone->worldScaleY() + offsetScaleY, bone->worldScaleX() + offsetScaleX);
    if (followPosition)
        setPosition(bone->worldX() + offsetX, bone->worldY() + offsetY);
}

} // namespace plum
