#pragma once
// One named animation of a rig: keyed channels on bones and slots. Applying it at a time sets
// outright what it keys and leaves everything else as it was.
#include <string>
#include <vector>

namespace engine {

class Skeleton;

// How a value runs from its key to the next.
enum class Ease { Linear, In, Out, InOut, Step };

// The eased share of the way, for p from 0 to 1 (the cubic curves).
float ease(Ease curve, float p);

struct BoneKey {
    float time = 0;     // seconds
    float a = 0, b = 0; // degrees (turn), offset (move) or factors (scale)
    Ease ease = Ease::Linear;
};

struct BoneChannel {
    enum class Kind { Turn, Move, Scale };
    int bone = 0;
    Kind kind = Kind::Turn;
    std::vector<BoneKey> keys; // in time order, never empty
};

struct SlotKey {
    float time = 0;
    int picture = -1; // none
};

struct SlotChannel {
    int slot = 0;
    std::vector<SlotKey> keys; // in time order, never empty
};

class Animation {
public:
    std::string name;
    float length = 0; // seconds
    std::vector<BoneChannel> bones;
    std::vector<SlotChannel> slots;

    // Poses the skeleton at `time` seconds, clamped to the animation.
    void apply(Skeleton& skeleton, float time) const;
};

} // namespace engine
