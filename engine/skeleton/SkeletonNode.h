#pragma once
// A rig on the scene graph: poses its bones from numbered animation tracks every frame (a
// scheduled update, after the frame's actions) and draws each slot's picture from the atlas
// page. A node whose files could not be read has no data: it draws nothing and ignores calls.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class SkeletonNode : public Node {
public:
    using DataSource = std::function<std::shared_ptr<const SkeletonData>(const std::string& dataFile,
                                                                         const std::string& atlasFile, float scale)>;
    // Where create() gets its data. The default reads the files every time; a cache that
    // hands out data parsed once per run replaces it.
    static DataSource dataSource;
    static std::shared_ptr<const SkeletonData> loadData(const std::string& dataFile, const std::string& atlasFile,
                                                        float scale);

    // Never null: a node without data when the files cannot be had.
    static Handle<SkeletonNode> create(const std::string& dataFile, const std::string& atlasFile, float scale = 1);
    void init(const std::string& dataFile, const std::string& atlasFile, float scale);

    const char* kind() const override { return "skeleton"; }
    std::string file() const override { return file_; }
    const SkeletonData* getData() const { return skeleton_.data(); }

    // Drops the track's entry and queue and starts `name` at once.
    void setAnimation(int track, const std::string& name, bool loop);
    // Queues `name` behind the track's last entry (at once on an empty track).
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Empties every track, or one; the pose stays.
    void clearTracks();
    void clearTrack(int track);
    // Bones and slots back to the set-up pose.
    void setToSetupPose();
    // Multiplies the time every track advances by.
    void setTimeScale(float scale) { timeScale_ = scale; }
    const AnimationState& getState() const { return state_; }

    // The bone with its world values in this node's space, or null (traced as missing; the
    // caller reports it as it must).
    const Bone* findBone(const std::string& name) const;

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world, float opacity) override;
    // The shown pictures in the current pose.
    Rect contentBox() const override { return skeleton_.bounds(); }

private:
    const Animation* animationNamed(const std::string& name, int track) const;
    std::string file_;
    Skeleton skeleton_;
    AnimationState state_;
    float timeScale_ = 1;
};

} // namespace engine
