/*
 * Turns the JSON of one animation into an Animation, with bone, slot and picture names resolved to
 * indices in the rig's data, which must therefore be filled in beforehand. read() takes the
 * length, then the bone channels, then the slot channels. Anything that does not fit throws a
 * RigError naming the place, so a caller never receives a half-read animation. The checks here
 * establish what playback relies on: keys in time order, no empty channel and a length that is not
 * negative.
 */
#include "engine/skeleton/AnimationReader.h"

namespace engine {
namespace {

using rig::Json;
using rig::RigError;

Ease easeNamed(const Json& value, const std::string& what)
{
    std::string name = rig::text(value, what);
    if (name == "linear")
        return Ease::Linear;
    if (name == "in")
        return Ease::In;
    if (name == "out")
        return Ease::Out;
    if (name == "inout")
        return Ease::InOut;
    if (name == "step")
        return Ease::Step;
    throw RigError(what + " has no ease \"" + name + "\"");
}

// `what` already ends with the channel's name, so the message reads: bone "arm"'s spin is not a
// channel.
BoneChannel::Kind channelNamed(const std::string& kind, const std::string& what)
{
    if (kind == "turn")
        return BoneChannel::Kind::Turn;
    if (kind == "move")
        return BoneChannel::Kind::Move;
    if (kind == "scale")
        return BoneChannel::Kind::Scale;
    throw RigError(what + " is not a channel");
}

// Keys run forwards in time from 0.
float keyTime(const Json& key, float previous, const std::string& what)
{
    // The empty list is refused here because the time is read from the first entry.
    if (!key.is_array() || key.empty())
        throw RigError(what + " has a key that is not a list");
    float time = rig::number(key[0], what);
    // Callers pass 0 as `previous` for the first key, so a negative time is refused as well. Equal
    // times are allowed and make a jump: with turn keys [1, 10] and [1, 50], the value is 50 from
    // 1 s on.
    if (time < previous)
        throw RigError(what + " has keys out of time order");
    return time;
}

} // namespace

// A JSON null means that the slot shows nothing and gives -1. An unknown name also comes back from
// findPicture() as a negative index, so it has to throw here or it would pass for an empty slot.
int readPicture(const SkeletonData& data, const Json& value, const std::string& what)
{
    if (value.is_null())
        return -1;
    std::string name = rig::text(value, what + "'s picture");
    int picture = data.findPicture(name);
    if (picture < 0)
        throw RigError(what + " shows picture \"" + name + "\", which the rig lacks");
    return picture;
}

Animation AnimationReader::read(const std::string& name, const Json& json) const
{
    Animation animation;
    animation.name = name;
    animation.length = rig::number(rig::member(json, "length"), "animation \"" + name + "\"'s length");
    // A length of 0 is accepted; such an animation is a single pose at time 0.
    if (animation.length < 0)
        throw RigError("animation \"" + name + "\" has a negative length");
    readBones(animation, json);
    readSlots(animation, json);
    return animation;
}

void AnimationReader::readBones(Animation& animation, const Json& json) const
{
    const std::string& name = animation.name;
    const Json& bones = rig::object(rig::optionalMember(json, "bones"), "animation \"" + name + "\"'s bones");
    for (auto it = bones.begin(); it != bones.end(); ++it) {
        int bone = data_.findBone(it.key());
        if (bone < 0)
            throw RigError("animation \"" + name + "\" keys bone \"" + it.key() + "\", which the rig lacks");
        const Json& channels = rig::object(&it.value(), "animation \"" + name + "\"'s bone \"" + it.key() + "\"");
        // Each entry under a bone becomes a channel of its own, so a bone that turns and moves
        // adds two channels with the same index.
        for (auto c = channels.begin(); c != channels.end(); ++c)
            animation.bones.push_back(readBoneChannel(bone, c.key(), c.value()));
    }
}

void AnimationReader::readSlots(Animation& animation, const Json& json) const
{
    const std::string& name = animation.name;
    const Json& slots = rig::object(rig::optionalMember(json, "slots"), "animation \"" + name + "\"'s slots");
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        int slot = data_.findSlot(it.key());
        if (slot < 0)
            throw RigError("animation \"" + name + "\" keys slot \"" + it.key() + "\", which the rig lacks");
        animation.slots.push_back(readSlotChannel(slot, it.value()));
    }
}

// A key is [time, a] for a turn and [time, a, b] for a move or a scale, each with an optional ease
// name at the end. In a rig of scale 0.5, the move key [1, 20, -4, "out"] becomes time 1, a = 10,
// b = -2, Ease::Out.
BoneChannel AnimationReader::readBoneChannel(int bone, const std::string& kind, const Json& keys) const
{
    std::string what = "bone \"" + data_.bones[bone].name + "\"'s " + kind;
    BoneChannel channel{bone, channelNamed(kind, what), {}};
    // How many numbers follow the time in a key; the size check and the place of the ease name
    // both rest on it.
    size_t values = channel.kind == BoneChannel::Kind::Turn ? 1 : 2;
    float unit = channel.kind == BoneChannel::Kind::Move ? data_.scale : 1; // offsets scale with the rig
    for (const Json& json : rig::list(keys, what)) {
        BoneKey key;
        key.time = keyTime(json, channel.keys.empty() ? 0 : channel.keys.back().time, what);
        if (json.size() != values + 1 && json.size() != values + 2)
            throw RigError(what + " has a key of the wrong size");
        key.a = rig::number(json[1], what) * unit;
        key.b = values == 2 ? rig::number(json[2], what) * unit : 0;
        // Without a name the key keeps BoneKey's default, Ease::Linear.
        if (json.size() == values + 2)
            key.ease = easeNamed(json[values + 1], what);
        channel.keys.push_back(key);
    }
    // Playback falls back on the first key for times before it, so a channel must have at least
    // one.
    if (channel.keys.empty())
        throw RigError(what + " has no keys");
    return channel;
}

// A key is exactly [time, picture]. It takes no ease, since a picture is switched at its key and
// not blended.
SlotChannel AnimationReader::readSlotChannel(int slot, const Json& keys) const
{
    std::string what = "slot \"" + data_.slots[slot].name + "\"'s keys";
    SlotChannel channel{slot, {}};
    for (const Json& json : rig::list(keys, what)) {
        float time = keyTime(json, channel.keys.empty() ? 0 : channel.keys.back().time, what);
        if (json.size() != 2)
            throw RigError(what + " has a key of the wrong size");
        // The picture may be null, which hides what an earlier key showed from this time on.
        channel.keys.push_back({time, readPicture(data_, json[1], what)});
    }
    if (channel.keys.empty())
        throw RigError(what + " are empty");
    return channel;
}

} // namespace engine
