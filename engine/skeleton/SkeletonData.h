#pragma once
// A rig as read from its files: bones in their set-up pose, slots in drawing order, pictures
// placed on their bones, and the animations. Immutable and shared: every skeleton node made
// from it poses its own copy of the bones.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Atlas.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;    // an earlier bone, or -1 for the node's own space
    float x = 0, y = 0; // design units in the parent's space, data scale applied
    float rotation = 0; // degrees, clockwise
    float scaleX = 1, scaleY = 1;
};

struct PictureData {
    std::string name;
    const AtlasRegion* region = nullptr; // in the data's atlas
    // The corners in the bone's space: lower-left, lower-right, upper-left, upper-right.
    Vec2 corners[4];
};

struct SlotData {
    std::string name;
    int bone = 0;
    int picture = -1; // shown in the set-up pose; -1 for none
};

class SkeletonData {
public:
    // Reads the atlas, then the rig with lengths multiplied by `scale`. Missing or damaged
    // files give one error line naming the file and null.
    static std::shared_ptr<const SkeletonData> load(const std::string& dataFile, const std::string& atlasFile,
                                                    float scale);
    // The rig from text already read, against an atlas; throws rig::RigError.
    static std::shared_ptr<const SkeletonData> parse(const std::string& text, const std::string& file,
                                                     std::shared_ptr<const Atlas> atlas, float scale);

    std::string file;
    float scale = 1;
    std::shared_ptr<const Atlas> atlas;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<PictureData> pictures;
    std::vector<Animation> animations;

    // Indices by name, or -1; animations by name, or null.
    int findBone(const std::string& name) const { return find(boneIndex_, name); }
    int findSlot(const std::string& name) const { return find(slotIndex_, name); }
    int findPicture(const std::string& name) const { return find(pictureIndex_, name); }
    const Animation* findAnimation(const std::string& name) const;

    // Appends while reading, indexed by name; false when the name is taken.
    bool add(BoneData bone) { return add(bones, boneIndex_, std::move(bone)); }
    bool add(SlotData slot) { return add(slots, slotIndex_, std::move(slot)); }
    bool add(PictureData picture) { return add(pictures, pictureIndex_, std::move(picture)); }
    bool add(Animation animation) { return add(animations, animationIndex_, std::move(animation)); }

    // Larger files are refused unread, in bytes.
    static constexpr size_t kFileLimit = 4u << 20;

private:
    using Index = std::unordered_map<std::string, int>;
    static int find(const Index& index, const std::string& name);
    template <class T> static bool add(std::vector<T>& items, Index& index, T item)
    {
        if (!index.emplace(item.name, static_cast<int>(items.size())).second)
            return false;
        items.push_back(std::move(item));
        return true;
    }
    // Lookups by name stay constant-time: a rig of many thousand bones must not read in
    // quadratic time.
    Index boneIndex_, slotIndex_, pictureIndex_, animationIndex_;
};

} // namespace engine
