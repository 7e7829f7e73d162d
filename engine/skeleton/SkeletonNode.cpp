/*
 * Puts a rig on screen as a node: it owns the pose and the tracks that animate it. Each update
 * lets the tracks write local bone values and slot pictures, then recomputes the world transforms
 * that draw reads. Animations are looked up by name and checked here before they reach the tracks.
 * A node whose data could not be loaded stays usable but neither moves nor draws.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/render/Renderer.h"

namespace engine {

SkeletonNode::DataSource SkeletonNode::dataSource = &SkeletonNode::loadData;

std::shared_ptr<const SkeletonData> SkeletonNode::loadData(const std::string& dataFile, const std::string& atlasFile,
                                                           float scale)
{
    return SkeletonData::load(dataFile, atlasFile, scale);
}

Handle<SkeletonNode> SkeletonNode::create(const std::string& dataFile, const std::string& atlasFile, float scale)
{
    auto node = make<SkeletonNode>();
    node->init(dataFile, atlasFile, scale);
    return node;
}

void SkeletonNode::init(const std::string& dataFile, const std::string& atlasFile, float scale)
{
    file_ = dataFile;
    // A null source or a failed load gives a skeleton without data, which the other methods test
    // for through getData.
    skeleton_ = Skeleton(dataSource ? dataSource(dataFile, atlasFile, scale) : nullptr);
    // Track entries hold plain pointers to animations of the previous data, so they must not
    // outlive the change of skeleton.
    state_.clearTracks();
    scheduleUpdate();
}

const Animation* SkeletonNode::animationNamed(const std::string& name, int track) const
{
    const Animation* animation = getData() ? getData()->findAnimation(name) : nullptr;
    if (!animation) {
        traceMissing(name);
        logError("skeleton animation is missing: " + name + " in " + file_);
    } else if (!AnimationState::validTrack(track)) {
        logError("skeleton track is out of range: " + std::to_string(track) + " in " + file_);
        // The track table grows to whatever index it is given, so a bad number has to be stopped
        // before it gets there.
        return nullptr;
    }
    return animation;
}

void SkeletonNode::setAnimation(int track, const std::string& name, bool loop)
{
    // With an unknown name or a bad track, what is already playing goes on undisturbed.
    if (const Animation* animation = animationNamed(name, track)) {
        Trace::instance().add({.kind = "animation", .name = name, .track = track});
        state_.setAnimation(track, animation, loop);
    }
}

void SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay)
{
    if (const Animation* animation = animationNamed(name, track)) {
        Trace::instance().add({.kind = "animation", .name = name, .track = track});
        state_.addAnimation(track, animation, loop, delay);
    }
}

void SkeletonNode::clearTracks() { state_.clearTracks(); }
void SkeletonNode::clearTrack(int track) { state_.clearTrack(track); }

// The tracks keep running, so the next update poses their keyed bones and slots again. World
// transforms are refreshed at once, for reads before that update.
void SkeletonNode::setToSetupPose()
{
    if (!getData())
        return;
    skeleton_.setToSetupPose();
    skeleton_.updateWorld();
}

const Bone* SkeletonNode::findBone(const std::string& name) const
{
    const Bone* bone = skeleton_.findBone(name);
    if (!bone)
        traceMissing(name);
    return bone;
}

void SkeletonNode::update(float dt)
{
    if (!getData())
        return;
    // Must come before updateWorld, or the drawn bones would lag a frame behind their animation.
    // With a time scale of 2, a step of 0.5 seconds plays 1 second.
    state_.update(dt * timeScale_, skeleton_);
    skeleton_.updateWorld();
}

void SkeletonNode::draw(Renderer& renderer, const Affine& world, float opacity)
{
    const SkeletonData* data = getData();
    const Texture* page = data ? data->atlas->page() : nullptr;
    if (!page || opacity <= 0 || !renderer.offer(*page))
        return;
    Color3B c = getColor();
    // Adding 0.5 rounds to the nearest step: opacity 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.
    Color4B color{c.r, c.g, c.b, static_cast<uint8_t>(opacity * 255.0f + 0.5f)};
    Quad q;
    q.texture = page;
    // Slots stand in drawing order, so later pictures cover earlier ones.
    for (size_t i = 0; i < data->slots.size(); ++i) {
        int picture = skeleton_.picture(static_cast<int>(i));
        if (picture < 0)
            continue;
        const PictureData& pic = data->pictures[picture];
        const AtlasRegion& r = *pic.region;
        // Read from right to left: bone space to the node's space, then by the node's own
        // transform to the space being drawn in.
        Affine toWorld = world * skeleton_.bones()[data->slots[i].bone].world;
        float u[4] = {r.u0, r.u1, r.u0, r.u1}, v[4] = {r.v1, r.v1, r.v0, r.v0}; // lower corners at the bottom row
        for (int k = 0; k < 4; ++k) {
            Vec2 p = toWorld.apply(pic.corners[k]);
            // All four corners are overwritten for each picture, so one quad serves the whole
            // loop.
            q.v[k] = {p.x, p.y, u[k], v[k], color};
        }
        renderer.drawQuad(q);
    }
}

} // namespace engine
