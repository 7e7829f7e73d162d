#include "tools/HarnessDrawing.h"

#include <cstdlib>

#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"
#include "engine/backends/PngCodec.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace plum {

namespace {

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
        renderer_ = std::make_unique<engine::backends::GlRenderer>();
        if (!renderer_->ok()) {
            engine::logError("no offscreen drawing: " + renderer_->error());
            renderer_.reset();
            return false;
        }
        return true;
    }

    bool shot(const std::string& path) override
    {
        renderer_->beginFrame(768, 1024);
        engine::Director::instance().draw(*renderer_);
        return engine::backends::PngCodec::save(renderer_->readScreen(), path, false);
    }

    ~OffscreenDrawing() override
    {
        renderer_.reset();
        window_.reset();
    }

private:
    std::unique_ptr<engine::backends::GlWindow> window_;
    std::unique_ptr<engine::backends::GlRenderer> renderer_;
};

} // namespace

std::unique_ptr<HarnessDrawing> HarnessDrawing::create()
{
    auto drawing = std::make_unique<OffscreenDrawing>();
    if (!drawing->open())
        return nullptr;
    return drawing;
}

} // namespace plum
