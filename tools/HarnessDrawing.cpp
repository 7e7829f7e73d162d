/*
 * Draws the game into an offscreen 768 x 1024 GL window and turns each shot into a PNG and a
 * digest. `create` hands out a drawing only after both window and renderer came up; otherwise the
 * reason is logged and the caller gets null. A shot draws the Director's current state, reads the
 * pixels back, and saves and hashes that same picture.
 */
#include "tools/HarnessDrawing.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"
#include "engine/backends/PngCodec.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace plum {

namespace {

// Once `open` has succeeded both pointers are set, and `shot` uses the renderer without checking
// it.
class OffscreenDrawing : public HarnessDrawing {
public:
    bool open()
    {
        // A headless run never shows a window, whatever display there is.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window_ = engine::backends::GlWindow::open(
            {.title = "plumbakery-drive", .width = 768, .height = 1024, .resizable = false, .vsync = false}, error);
        if (!window_) {
            engine::logError("no offscreen drawing: " + error);
            return false;
        }
        // The renderer comes second because it needs the GL context of the open window.
        renderer_ = std::make_unique<engine::backends::GlRenderer>();
        if (!renderer_->ok()) {
            engine::logError("no offscreen drawing: " + renderer_->error());
            renderer_.reset();
            return false;
        }
        return true;
    }

    std::optional<std::string> shot(const std::string& path) override
    {
        // The clock is not stepped here, so a shot shows the game as the last frame left it.
        renderer_->beginFrame(768, 1024);
        engine::Director::instance().draw(*renderer_);
        engine::Image screen = renderer_->readScreen();
        if (!engine::backends::PngCodec::save(screen, path, false))
            return std::nullopt;
        return pictureDigest(screen);
    }

    ~OffscreenDrawing() override
    {
        // The renderer goes while the window's GL context still exists.
        renderer_.reset();
        window_.reset();
    }

private:
    std::unique_ptr<engine::backends::GlWindow> window_;
    std::unique_ptr<engine::backends::GlRenderer> renderer_;
};

} // namespace

std::string pictureDigest(const engine::Image& image)
{
    uint64_t hash = 14695981039346656037ull;
    auto add = [&](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
    // The size goes in low byte first, 768 as 0, 3, 0, 0, so a 2 x 1 and a 1 x 2 picture with
    // equal pixels still differ.
    for (int size : {image.width, image.height})
        for (int shift = 0; shift < 32; shift += 8)
            add(static_cast<uint8_t>(static_cast<uint32_t>(size) >> shift));
    // Steps over whole RGBA pixels; an empty picture hashes its size alone.
    for (size_t at = 0; at + 3 < image.rgba.size(); at += 4) {
        add(image.rgba[at]);
        add(image.rgba[at + 1]);
        add(image.rgba[at + 2]);
    }
    // Sixteen digits and the closing zero; `%016llx` pads small values, so the length is fixed.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::unique_ptr<HarnessDrawing> HarnessDrawing::create()
{
    auto drawing = std::make_unique<OffscreenDrawing>();
    if (!drawing->open())
        return nullptr;
    return drawing;
}

} // namespace plum
