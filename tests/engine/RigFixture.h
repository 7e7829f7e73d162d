#pragma once
// The small test rig in fixtures/: four bones (root, hip, face turned 90 degrees and scaled
// (2, 1), hand), two slots and a 32x16 page. Loading it needs the page's size only, so when
// no picture decoder is installed a stand-in reads the size from the PNG header.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Trace.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

namespace test {

inline const std::string kFixtures = PLUM_SOURCE_DIR "/tests/engine/fixtures";

inline std::optional<engine::Image> blankOfPngSize(const std::string& bytes)
{
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return std::nullopt;
    auto word = [&](size_t at) {
        return int(uint8_t(bytes[at])) << 24 | int(uint8_t(bytes[at + 1])) << 16 | int(uint8_t(bytes[at + 2])) << 8 |
               int(uint8_t(bytes[at + 3]));
    };
    engine::Image image{word(16), word(20), {}};
    image.rgba.assign(size_t(image.width) * image.height * 4, 255);
    return image;
}

// Asset root at the fixtures and a clean trace.
inline void useFixtures()
{
    engine::Files::instance().setAssetRoot(kFixtures);
    engine::Trace::instance().clear();
}

// Loads with the stand-in decoder when there is no real one, and leaves the codec as it was.
inline std::shared_ptr<const engine::SkeletonData> load(const std::string& data, const std::string& atlas,
                                                        float scale = 1)
{
    auto& decode = engine::ImageCodec::instance().decode;
    auto before = decode;
    if (!decode)
        decode = blankOfPngSize;
    auto loaded = engine::SkeletonData::load(data, atlas, scale);
    decode = before;
    return loaded;
}

inline std::shared_ptr<const engine::SkeletonData> loadRig(float scale = 1)
{
    useFixtures();
    return load("rig.json", "rig.atlas", scale);
}

// A node of the test rig whatever the data source is set to.
inline engine::Handle<engine::SkeletonNode> rigNode()
{
    auto data = loadRig();
    auto before = engine::SkeletonNode::dataSource;
    engine::SkeletonNode::dataSource = [data](auto&&...) { return data; };
    auto node = engine::SkeletonNode::create("rig.json", "rig.atlas");
    engine::SkeletonNode::dataSource = before;
    engine::Trace::instance().clear();
    return node;
}

// Trace events of one kind since the last clear.
inline std::vector<engine::TraceEvent> traced(const std::string& kind)
{
    std::vector<engine::TraceEvent> out;
    for (const auto& event : engine::Trace::instance().pending())
        if (event.kind == kind)
            out.push_back(event);
    return out;
}

struct QuadRecorder : engine::Renderer {
    void drawQuad(const engine::Quad& quad) override { quads.push_back(quad); }
    void setColorMask(bool, bool, bool, bool) override {}
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
    void flush() override {}
    std::vector<engine::Quad> quads;
};

} // namespace test
