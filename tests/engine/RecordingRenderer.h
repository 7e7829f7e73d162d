#pragma once
// A renderer that keeps what it was asked to draw, in order, and a picture maker for tests
// that need textures without files.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace test {

struct RecordingRenderer : engine::Renderer {
    struct Call {
        enum Kind { Quad, PushClip, PopClip } kind;
        engine::Quad quad;
        engine::Rect clip;
    };
    void drawQuad(const engine::Quad& q) override { calls.push_back({Call::Quad, q, {}}); }
    void setColorMask(bool, bool, bool, bool) override {}
    void pushClip(const engine::Rect& world) override { calls.push_back({Call::PushClip, {}, world}); }
    void popClip() override { calls.push_back({Call::PopClip, {}, {}}); }
    void flush() override {}

    std::vector<Call::Kind> kinds() const
    {
        std::vector<Call::Kind> out;
        for (auto& c : calls)
            out.push_back(c.kind);
        return out;
    }
    std::vector<Call> calls;
};

// An opaque picture of w x h pixels, known to the texture cache by name. Add pictures after
// the stage is set: a scene change drops what only the cache holds.
inline engine::Handle<engine::Texture> addPicture(const std::string& name, int w, int h)
{
    engine::Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    auto texture = engine::make<engine::Texture>(name, std::move(image));
    engine::TextureCache::instance().add(name, texture);
    return texture;
}

} // namespace test
