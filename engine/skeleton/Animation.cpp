/*
 * Poses a skeleton from keyed channels. Animation::apply() clamps the time, then blends each bone
 * channel between two keys and lets each slot channel show the picture of its latest key. Bone
 * values are taken relative to the setup pose, so a result does not depend on the pose before it.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

// The value pair of a channel at `time`: held before the first key and after the last.
template <class Key> const Key* keyBefore(const std::vector<Key>& keys, float time)
{
    // Finds the first key later than `time` and steps back one, so of several keys at the same
    // time the last one counts. The list must not be empty.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return after == keys.begin() ? &keys.front() : &*std::prev(after);
}

void sample(const std::vector<BoneKey>& keys, float time, float& a, float& b)
{
    const BoneKey* from = keyBefore(keys, time);
    const BoneKey* to = from + 1;
    if (to == keys.data() + keys.size() || time <= from->time) {
        a = from->a;
        b = from->b;
        return;
    }
    float span = to->time - from->time;
    // The curve belongs to the key being left. From a = 10 at 0 s to a = 30 at 2 s with Ease::In,
    // time 1 gives p = 0.125 and a = 12.5.
    float p = span > 0 ? ease(from->ease, (time - from->time) / span) : 1;
    a = from->a + (to->a - from->a) * p;
    b = from->b + (to->b - from->b) * p;
}

void applyBone(const BoneChannel& channel, Bone& bone, float time)
{
    float a, b;
    sample(channel.keys, time, a, b);
    // Turns and moves add to the setup and scales multiply it: a setup rotation of 30 with a key
    // of 15 gives 45, however often it is applied.
    const BoneData& setup = *bone.data;
    switch (channel.kind) {
    case BoneChannel::Kind::Turn:
        bone.rotation = setup.rotation + a;
        break;
    case BoneChannel::Kind::Move:
        bone.x = setup.x + a;
        bone.y = setup.y + b;
        break;
    case BoneChannel::Kind::Scale:
        bone.scaleX = setup.scaleX * a;
        bone.scaleY = setup.scaleY * b;
        break;
    }
}

} // namespace

float ease(Ease curve, float p)
{
    p = std::clamp(p, 0.0f, 1.0f);
    switch (curve) {
    case Ease::Linear:
        return p;
    case Ease::In:
        return p * p * p;
    case Ease::Out:
        return 1 - (1 - p) * (1 - p) * (1 - p);
    // Two cubic halves that meet at 0.5: p = 0.25 gives 0.0625 and p = 0.75 gives 0.9375.
    case Ease::InOut: {
        if (p < 0.5f)
            return 4 * p * p * p;
        float q = -2 * p + 2;
        return 1 - q * q * q / 2;
    }
    case Ease::Step:
        return p < 1 ? 0.0f : 1.0f;
    }
    return p;
}

void Animation::apply(Skeleton& skeleton, float time) const
{
    // The clamp needs a length of at least 0, which AnimationReader enforces. Keys later than the
    // length are only blended towards.
    time = std::clamp(time, 0.0f, length);
    for (const auto& channel : bones)
        applyBone(channel, skeleton.bone(channel.bone), time);
    for (const auto& channel : slots)
        skeleton.setPicture(channel.slot, keyBefore(channel.keys, time)->picture);
}

} // namespace engine
