// A frame of a chef-sized rig: 40 bones, 30 slots and 12 tracks all running, updated and
// drawn to the null renderer. The budget is well under 50 microseconds a frame.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kBones = 40, kSlots = 30, kTracks = 12;

// "b" + std::to_string(i) trips a false -Wrestrict in g++ 12.
std::string named(const char* stem, int i)
{
    std::string name = stem;
    name += std::to_string(i);
    return name;
}

json bones()
{
    json list = json::array({{{"name", "b0"}}});
    for (int i = 1; i < kBones; ++i) // a bushy tree: each bone hangs from one a few places up
        list.push_back({{"name", named("b", i)},
                        {"parent", named("b", (i - 1) / 3)},
                        {"at", {3 * (i % 5), 12}},
                        {"turn", 7 * i},
                        {"scale", {1.01, 0.99}}});
    return list;
}

json slotsAndPictures(json& pictures)
{
    json slots = json::array();
    for (int i = 0; i < kSlots; ++i) {
        std::string name = named("p", i);
        pictures[name] = {{"region", named("r", i % 4)}, {"at", {2, 5}}, {"turn", 10}};
        slots.push_back({{"name", named("s", i)}, {"bone", named("b", i + 10)}, {"show", name}});
    }
    return slots;
}

// Each animation keys a dozen bones on all three channels, and two slots.
json animation(int n)
{
    json a = {{"length", 1.0 + n * 0.25}};
    for (int k = 0; k < 12; ++k) {
        std::string bone = named("b", (n * 7 + k * 3) % kBones);
        a["bones"][bone]["turn"] = {{0, 0}, {0.3, 15, "inout"}, {0.7, -10, "out"}, {1.0, 0, "in"}};
        a["bones"][bone]["move"] = {{0, 0, 0}, {0.5, 2, 3, "inout"}, {1.0, 0, 0}};
        a["bones"][bone]["scale"] = {{0, 1, 1}, {0.5, 1.05, 0.95}, {1.0, 1, 1}};
    }
    for (int k = 0; k < 2; ++k)
        a["slots"][named("s", (n + k * 11) % kSlots)] = {{0, "p1"}, {0.5, nullptr}, {0.8, "p2"}};
    return a;
}

std::shared_ptr<const SkeletonData> benchRig()
{
    Image page{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)};
    TextureCache::instance().add("bench.png", make<Texture>("bench.png", std::move(page)));
    auto atlas = Atlas::parse(
        R"({"page": "bench.png", "regions": {"r0": [0, 0, 32, 32], "r1": [32, 0, 32, 32],
            "r2": [0, 32, 32, 32], "r3": [32, 32, 32, 32]}})",
        "bench.atlas");
    json pictures = json::object();
    json rig = {{"rig", 1}, {"bones", bones()}};
    rig["slots"] = slotsAndPictures(pictures);
    rig["pictures"] = pictures;
    for (int n = 0; n < kTracks; ++n)
        rig["animations"][named("a", n)] = animation(n);
    return SkeletonData::parse(rig.dump(), "bench.json", atlas, 1);
}

void skeletonFrame(benchmark::State& state)
{
    auto data = benchRig();
    SkeletonNode::dataSource = [data](auto&&...) { return data; };
    auto node = SkeletonNode::create("bench.json", "bench.atlas");
    for (int n = 0; n < kTracks; ++n)
        node->setAnimation(n, named("a", n), true);
    NullRenderer renderer;
    for (auto _ : state) {
        node->update(1.0f / 60);
        node->visit(renderer, Affine::identity(), 1);
    }
    state.counters["quads/frame"] = double(renderer.quads) / double(state.iterations());
}

} // namespace

BENCHMARK(skeletonFrame)->Unit(benchmark::kMicrosecond);
