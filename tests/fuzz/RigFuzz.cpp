// A rig and its atlas, garbled together: the input is the atlas, a zero byte, then the rig
// (with no zero byte, the whole input is the rig over an atlas of no regions). What is read is
// then posed in every animation at a few moments, as a skeleton node would.
#include <cstddef>
#include <cstdint>

#include "FuzzQuiet.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/RigJson.h"
#include "engine/skeleton/Skeleton.h"

namespace {

void pose(const std::shared_ptr<const engine::SkeletonData>& data)
{
    engine::Skeleton skeleton(data);
    skeleton.updateWorld();
    (void)skeleton.bounds();
    for (const engine::Animation& animation : data->animations) {
        engine::AnimationState state;
        state.setAnimation(0, &animation, true);
        for (float dt : {0.0f, 0.3f, 1.7f, 5.0f}) {
            state.update(dt, skeleton);
            skeleton.updateWorld();
        }
        (void)skeleton.bounds();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quiet();
    std::string input = fuzz::text(data, size);
    size_t zero = input.find('\0');
    std::string atlasText = zero == std::string::npos ? R"({"page": "p.png", "regions": {}})" : input.substr(0, zero);
    std::string rigText = zero == std::string::npos ? input : input.substr(zero + 1);
    try {
        auto atlas = engine::Atlas::parse(atlasText, "fuzz/rig.atlas");
        pose(engine::SkeletonData::parse(rigText, "fuzz/rig.json", atlas, 0.5f));
    } catch (const engine::rig::RigError&) {
    }
    return 0;
}
