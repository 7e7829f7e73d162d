#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

// A looping entry shows its end pose at the end of each cycle, not its start.
float sampleTime(const TrackEntry& entry, double time)
{
    double length = entry.animation->length;
    if (!entry.loop)
        return static_cast<float>(std::min(time, length));
    if (length <= 0)
        return 0;
    double within = std::fmod(time, length);
    return static_cast<float>(within == 0 && time > 0 ? length : within);
}

// When the entry behind `entry` takes over, in `entry`'s time.
double handOver(const TrackEntry& entry, const TrackEntry& next) { return entry.animation->length + next.delay; }

void pose(const TrackEntry& entry, double time, Skeleton& skeleton)
{
    if (time >= 0)
        entry.animation->apply(skeleton, sampleTime(entry, time));
}

} // namespace

AnimationState::Track& AnimationState::track(int i)
{
    if (tracks_.size() <= static_cast<size_t>(i))
        tracks_.resize(i + 1);
    return tracks_[i];
}

void AnimationState::setAnimation(int i, const Animation* animation, bool loop)
{
    Track& t = track(i);
    t.clear();
    t.push_back({animation, loop, 0, 0});
}

void AnimationState::addAnimation(int i, const Animation* animation, bool loop, float delay)
{
    Track& t = track(i);
    delay = std::max(delay, 0.0f);
    t.push_back({animation, loop, delay, t.empty() ? -delay : 0.0});
}

void AnimationState::clearTracks() { tracks_.clear(); }

void AnimationState::clearTrack(int i)
{
    if (i >= 0 && static_cast<size_t>(i) < tracks_.size())
        tracks_[i].clear();
}

void AnimationState::update(float dt, Skeleton& skeleton)
{
    for (Track& t : tracks_)
        if (!t.empty())
            advance(t, dt, skeleton);
}

void AnimationState::advance(Track& t, float dt, Skeleton& skeleton)
{
    double before = t.front().time;
    t.front().time += dt;
    // Hand over to queued entries, each starting with the time left after its predecessor's
    // end; one queued behind an entry already past its end starts now, from this frame's step.
    while (t.size() > 1 && t.front().time >= handOver(t.front(), t[1])) {
        double end = std::max(handOver(t.front(), t[1]), before);
        pose(t.front(), end, skeleton); // its last pose stays on what the next one leaves alone
        double left = t.front().time - end;
        t.pop_front();
        t.front().time = left;
        before = 0;
    }
    TrackEntry& entry = t.front();
    pose(entry, entry.time, skeleton);
    if (!entry.loop && t.size() == 1 && entry.time >= entry.animation->length)
        t.pop_front(); // a finished one-shot leaves its pose and an empty track
}

const TrackEntry* AnimationState::current(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= tracks_.size() || tracks_[i].empty())
        return nullptr;
    return &tracks_[i].front();
}

size_t AnimationState::queued(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= tracks_.size() || tracks_[i].empty())
        return 0;
    return tracks_[i].size() - 1;
}

} // namespace engine
