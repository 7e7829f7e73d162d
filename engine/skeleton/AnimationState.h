#pragma once
// The numbered tracks of a skeleton and what is queued on each. No mixing: every change is
// immediate. Each frame the tracks apply in ascending order, each setting outright the bones
// and slots its animation keys, so the highest track wins; what no running track keys keeps
// its last value.
#include <deque>
#include <vector>

#include "engine/skeleton/Animation.h"

namespace engine {

class Skeleton;

struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    float delay = 0; // seconds after the entry before it has played its length
    double time = 0; // seconds played; below 0 while a delayed start on an empty track waits
};

class AnimationState {
public:
    // Tracks beyond this are refused (a damaged call must not grow the table without bound).
    static constexpr int kTrackLimit = 64;

    static bool validTrack(int track) { return track >= 0 && track < kTrackLimit; }
    // Drops the track's entry and queue and starts the animation at once.
    void setAnimation(int track, const Animation* animation, bool loop);
    // Appends behind the track's last entry: it starts once that one has played its full
    // length (a looping one: its first cycle) plus `delay`; on an empty track after `delay`.
    void addAnimation(int track, const Animation* animation, bool loop, float delay);
    void clearTracks();
    void clearTrack(int track);

    // Advances every track by dt seconds and poses the skeleton.
    void update(float dt, Skeleton& skeleton);

    // The entry playing on a track, or null when it is empty.
    const TrackEntry* current(int track) const;
    // Entries waiting behind the current one.
    size_t queued(int track) const;

private:
    using Track = std::deque<TrackEntry>;
    Track& track(int i);
    static void advance(Track& track, float dt, Skeleton& skeleton);
    std::vector<Track> tracks_;
};

} // namespace engine
