/*
 * Builds the data of one rig from JSON text and an atlas, stopping with a RigError at the first
 * thing that does not fit. The constructor checks its arguments and makes an empty SkeletonData;
 * read() fills it in an order the lookups depend on: bones, pictures, the slots that refer to
 * both, then the animations. Bone positions and picture placements are multiplied by the data
 * scale here, while turns and scale factors are taken as written.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <cmath>

#include "engine/skeleton/AnimationReader.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

using rig::Json;
using rig::RigError;

SkeletonReader::SkeletonReader(std::string file, std::shared_ptr<const Atlas> atlas, float scale)
    : data_(std::make_shared<SkeletonData>())
{
    if (!atlas)
        throw RigError("no atlas");
    // isfinite is needed for NaN, which both comparisons would let through.
    if (!std::isfinite(scale) || scale <= 0 || scale > rig::kLargest)
        throw RigError("the data scale must be a positive number");
    data_->file = std::move(file);
    data_->atlas = std::move(atlas);
    data_->scale = scale;
}

// data_ is filled in place and handed out as const, so a reader serves one text: a second call
// would add to the data the first one returned.
std::shared_ptr<const SkeletonData> SkeletonReader::read(const std::string& text)
{
    Json json = rig::parse(text);
    const Json& version = rig::member(json, "rig");
    // The type is tested first, so "1" or 1.0 is refused here and get() runs on integers only.
    if (!version.is_number_integer() || version.get<long long>() != 1)
        throw RigError("not a rig of version 1");
    readBones(rig::member(json, "bones"));
    readPictures(rig::object(rig::optionalMember(json, "pictures"), "\"pictures\""));
    readSlots(rig::member(json, "slots"));
    const Json& animations = rig::object(rig::optionalMember(json, "animations"), "\"animations\"");
    AnimationReader reader(*data_);
    for (auto it = animations.begin(); it != animations.end(); ++it)
        data_->add(reader.read(it.key(), it.value()));
    return data_;
}

void SkeletonReader::readBones(const Json& list)
{
    for (const Json& json : rig::list(list, "\"bones\"")) {
        BoneData bone;
        bone.name = rig::text(rig::member(json, "name"), "a bone's name");
        if (bone.name.empty())
            throw RigError("a bone is unnamed");
        if (const Json* parent = rig::optionalMember(json, "parent")) {
            // The search sees just the bones added so far, so a parent must stand before its
            // children; this also rules out cycles and a bone that is its own parent.
            bone.parent = data_->findBone(rig::text(*parent, "a bone's parent"));
            if (bone.parent < 0)
                throw RigError("bone \"" + bone.name + "\" comes before its parent");
        }
        Vec2 at = rig::pair(json, "at", {0, 0}) * data_->scale;
        Vec2 scale = rig::pair(json, "scale", {1, 1});
        bone.x = at.x;
        bone.y = at.y;
        bone.rotation = rig::number(json, "turn", 0);
        bone.scaleX = scale.x;
        bone.scaleY = scale.y;
        // Copied because the bone is moved into add(), and the message below still needs its name.
        std::string name = bone.name;
        if (!data_->add(std::move(bone)))
            throw RigError("bone \"" + name + "\" is named twice");
    }
}

void SkeletonReader::readPictures(const Json& map)
{
    for (auto it = map.begin(); it != map.end(); ++it) {
        const Json& json = it.value();
        PictureData picture;
        picture.name = it.key();
        std::string region = rig::text(rig::member(json, "region"), "picture \"" + picture.name + "\"'s region");
        picture.region = data_->atlas->find(region);
        if (!picture.region)
            throw RigError("picture \"" + picture.name + "\" names region \"" + region + "\", not in the atlas");
        Vec2 at = rig::pair(json, "at", {0, 0}) * data_->scale;
        Vec2 scale = rig::pair(json, "scale", {1, 1});
        Affine place = poseTransform(at.x, at.y, rig::number(json, "turn", 0), scale.x, scale.y);
        // Half sizes, so the picture is centred on its own origin before it is placed: a 40 by 20
        // region at data scale 0.5 gives w = 10 and h = 5, with corners from (-10, -5) to (10, 5).
        float w = picture.region->pixels.width * data_->scale / 2, h = picture.region->pixels.height * data_->scale / 2;
        Vec2 corners[4] = {{-w, -h}, {w, -h}, {-w, h}, {w, h}};
        for (int i = 0; i < 4; ++i)
            picture.corners[i] = place.apply(corners[i]);
        data_->add(std::move(picture)); // names of an object's keys are unique
    }
}

void SkeletonReader::readSlots(const Json& list)
{
    for (const Json& json : rig::list(list, "\"slots\"")) {
        SlotData slot;
        slot.name = rig::text(rig::member(json, "name"), "a slot's name");
        if (slot.name.empty())
            throw RigError("a slot is unnamed");
        slot.bone = data_->findBone(rig::text(rig::member(json, "bone"), "slot \"" + slot.name + "\"'s bone"));
        if (slot.bone < 0)
            throw RigError("slot \"" + slot.name + "\" is on a bone the rig lacks");
        const Json* show = rig::optionalMember(json, "show");
        // A slot without "show" gets -1 in place of a picture's index.
        slot.picture = show ? readPicture(*data_, *show, "slot \"" + slot.name + "\"") : -1;
        std::string name = slot.name;
        if (!data_->add(std::move(slot)))
            throw RigError("slot \"" + name + "\" is named twice");
    }
}

} // namespace engine
