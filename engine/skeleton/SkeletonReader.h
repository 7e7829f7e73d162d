#pragma once
// Turns the JSON of a rig into SkeletonData, checking every reference on the way: a bone's
// parent, a slot's bone, a picture's region, an animation's bones, slots and pictures.
#include <memory>
#include <string>

#include "engine/skeleton/RigJson.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonReader {
public:
    SkeletonReader(std::string file, std::shared_ptr<const Atlas> atlas, float scale);
    // Throws rig::RigError with the reason.
    std::shared_ptr<const SkeletonData> read(const std::string& text);

private:
    void readBones(const rig::Json& list);
    void readPictures(const rig::Json& map);
    void readSlots(const rig::Json& list);

    std::shared_ptr<SkeletonData> data_;
};

} // namespace engine
